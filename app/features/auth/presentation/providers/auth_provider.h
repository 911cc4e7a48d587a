#pragma once

#include "auth_notifier.h"

#include "framework/state/provider.h"

namespace auth {

// The session notifier, created on first use and kept for the life of the application.
extern const framework::Provider<AuthNotifier> authProvider;

} // namespace auth
