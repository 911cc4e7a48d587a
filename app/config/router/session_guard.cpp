/*
 * Maps the session status and requested path to a redirect target, or to nothing to keep the path.
 * The checking status and any value outside the enumerators fall through to nothing.
 */
#include "session_guard.h"

#include "app_paths.h"

std::optional<QString> sessionGuard(auth::AuthStatus authStatus, const QString &path)
{
    switch (authStatus) {
    case auth::AuthStatus::notAuthenticated:
        return path == appPaths::login ? std::nullopt : std::optional(appPaths::login);
    case auth::AuthStatus::authenticated:
        return path == appPaths::login ? std::optional(appPaths::home) : std::nullopt;
    case auth::AuthStatus::checking:
        break;
    }
    return std::nullopt;
}
