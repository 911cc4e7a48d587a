#pragma once

#include <QString>

namespace auth {

// The user of a successful login.
struct User {
    QString role;
    QString token; // bearer token of the session
    QString razon; // business name
    QString rfc;   // tax identifier
    bool operator==(const User &) const = default;
};

} // namespace auth
