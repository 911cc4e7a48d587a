#pragma once

#include <QString>

namespace framework {

// Encodes a value as exactly one path segment: "/", "?", "#", "%" and blanks are escaped, so
// nothing a user types can change the route.
QString pathSegment(const QString &value);

// Whether a path holds a "." or ".." segment (also percent-encoded), which would walk the address
// up instead of naming something.
bool hasDotSegment(const QString &path);

// Base URL followed by the path, with doubled slashes after the scheme collapsed into one, so
// "/login" and "login" reach the same address.
QString joinUrl(const QString &baseUrl, const QString &path);

} // namespace framework
