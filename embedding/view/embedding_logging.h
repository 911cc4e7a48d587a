#pragma once

#include <QLoggingCategory>

namespace embedding {

// "corvantes.embedding": what the embedding does while it starts the application. Debug lines are
// off unless QT_LOGGING_RULES="corvantes.embedding.debug=true"; warnings are always printed.
Q_DECLARE_LOGGING_CATEGORY(lcEmbedding)

} // namespace embedding
