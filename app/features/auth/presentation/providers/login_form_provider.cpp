#include "login_form_provider.h"

#include "auth_provider.h"

#include "framework/forms/form_input.h"
#include "framework/state/provider_container.h"

namespace auth {

LoginFormState LoginFormState::copyWith(const Changes &changes) const
{
    return LoginFormState{
        .isPosting = changes.isPosting.value_or(isPosting),
        .isFormPosted = changes.isFormPosted.value_or(isFormPosted),
        .isValid = changes.isValid.value_or(isValid),
        .user = changes.user.value_or(user),
        .password = changes.password.value_or(password),
    };
}

LoginFormNotifier::LoginFormNotifier(LoginUserCallback loginUserCallback)
    : StateNotifier(LoginFormState{}), m_loginUserCallback(std::move(loginUserCallback))
{
}

void LoginFormNotifier::onUserChange(const QString &value)
{
    const Usuario user = Usuario::dirty(value);
    setState(state().copyWith({.isValid = framework::allValid(user, state().password), .user = user}));
}

void LoginFormNotifier::onPasswordChange(const QString &value)
{
    const Password password = Password::dirty(value);
    setState(state().copyWith({.isValid = framework::allValid(state().user, password), .password = password}));
}

void LoginFormNotifier::_touchedEveryField()
{
    const Usuario user = Usuario::dirty(state().user.value());
    const Password password = Password::dirty(state().password.value());
    setState(state().copyWith({
        .isFormPosted = true,
        .isValid = framework::allValid(user, password),
        .user = user,
        .password = password,
    }));
}

QCoro::Task<void> LoginFormNotifier::onFormSubmit()
{
    auto self = retain(this);
    _touchedEveryField();
    if (!state().isValid)
        co_return;
    setState(state().copyWith({.isPosting = true}));
    QString username = state().user.value();
    QString password = state().password.value();
    co_await m_loginUserCallback(std::move(username), std::move(password));
    setState(state().copyWith({.isPosting = false}));
}

const framework::Provider<LoginFormNotifier> loginFormProvider =
    framework::autoDisposeProvider<LoginFormNotifier>([](framework::Ref &ref) {
        // Held, not borrowed: the session notifier must outlive any login this form started.
        std::shared_ptr<AuthNotifier> authNotifier = ref.watch(authProvider);
        return std::make_shared<LoginFormNotifier>([authNotifier](QString username, QString password) {
            return authNotifier->loginUser(std::move(username), std::move(password));
        });
    });

} // namespace auth
