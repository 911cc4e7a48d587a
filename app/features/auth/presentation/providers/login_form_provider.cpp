#include "login_form_provider.h"

#include "auth_provider.h"

#include "framework/state/provider_container.h"

namespace auth {

const framework::Provider<LoginFormNotifier> loginFormProvider =
    framework::autoDisposeProvider<LoginFormNotifier>([](framework::Ref &ref) {
        // Held, not borrowed: the session notifier must outlive any login this form started.
        std::shared_ptr<AuthNotifier> authNotifier = ref.watch(authProvider);
        return std::make_shared<LoginFormNotifier>([authNotifier](QString username, QString password) {
            return authNotifier->loginUser(std::move(username), std::move(password));
        });
    });

} // namespace auth
