#pragma once

#include "features/auth/domain/entitites/user.h"

#include <QString>

#include <optional>

namespace auth {

enum class AuthStatus { checking, authenticated, notAuthenticated };

QString authStatusName(AuthStatus status); // "AuthStatus.checking", …

// The session record. copyWith replaces what it is given and keeps the rest; it cannot clear.
struct AuthState {
    AuthStatus authStatus = AuthStatus::checking;
    std::optional<User> user;
    QString role = QStringLiteral("user");
    QString razonSocial;
    QString errorMessage;
    QString rfc;

    struct Changes {
        std::optional<AuthStatus> authStatus;
        std::optional<User> user;
        std::optional<QString> role;
        std::optional<QString> razonSocial;
        std::optional<QString> errorMessage;
        std::optional<QString> rfc;
    };
    AuthState copyWith(const Changes &changes) const;

    bool operator==(const AuthState &) const = default;
};

} // namespace auth
