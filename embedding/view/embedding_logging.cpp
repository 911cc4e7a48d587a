/*
 * Defines the embedding's logging category, with messages of info level and above enabled by
 * default.
 */
#include "embedding_logging.h"

namespace embedding {

Q_LOGGING_CATEGORY(lcEmbedding, "corvantes.embedding", QtInfoMsg)

} // namespace embedding
