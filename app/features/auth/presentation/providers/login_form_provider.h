#pragma once

#include "login_form_notifier.h"

#include "framework/state/provider.h"

namespace auth {

// The form of the login screen; dropped with the screen, so every visit starts with a pure form.
extern const framework::Provider<LoginFormNotifier> loginFormProvider;

} // namespace auth
