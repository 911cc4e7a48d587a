/*
 * Gives each session status a fixed printable name and builds updated session records.
 */
#include "auth_state.h"

namespace auth {

QString authStatusName(AuthStatus status)
{
    switch (status) {
    case AuthStatus::checking:
        return QStringLiteral("AuthStatus.checking");
    case AuthStatus::authenticated:
        return QStringLiteral("AuthStatus.authenticated");
    case AuthStatus::notAuthenticated:
        return QStringLiteral("AuthStatus.notAuthenticated");
    }
    // Reached only for a value outside the three enumerators, and yields an empty string.
    return {};
}

AuthState AuthState::copyWith(const Changes &changes) const
{
    return AuthState{
        .authStatus = changes.authStatus.value_or(authStatus),
        .user = changes.user ? changes.user : user,
        .role = changes.role.value_or(role),
        .razonSocial = changes.razonSocial.value_or(razonSocial),
        .errorMessage = changes.errorMessage.value_or(errorMessage),
        .rfc = changes.rfc.value_or(rfc),
    };
}

} // namespace auth
