#pragma once

#include "features/auth/presentation/providers/auth_state.h"

#include <QString>

#include <optional>

// Where the session lets a navigation to `path` go: outside a session only to "/login", inside
// one anywhere but "/login" (which leads to "/home"); while the session is being checked,
// anywhere. Nothing means no change.
std::optional<QString> sessionGuard(auth::AuthStatus authStatus, const QString &path);
