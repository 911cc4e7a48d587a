#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace framework {

// The path of a location: what comes before its query or fragment.
QString pathOfLocation(const QString &location);

// Matches a path against a pattern segment by segment. A ":name" segment matches any one
// non-empty segment and yields it, percent-decoded, under "name"; every other segment must be
// equal. Gives nothing when the path does not match.
std::optional<QHash<QString, QString>> matchRoutePattern(const QString &pattern, const QString &path);

} // namespace framework
