#pragma once

#include <QString>

namespace framework {

// Encodes a value as exactly one path segment: "/", "?", "#", "%" and blanks are escaped, and a
// value made only of dots is escaped too, so nothing a user types can change the route.
QString pathSegment(const QString &value);

// Base URL followed by the path, with doubled slashes after the scheme collapsed into one, so
// "/login" and "login" reach the same address.
QString joinUrl(const QString &baseUrl, const QString &path);

} // namespace framework
