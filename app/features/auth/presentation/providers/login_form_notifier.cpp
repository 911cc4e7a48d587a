/*
 * Keeps the login form record. Each keystroke marks its own field dirty and recomputes validity
 * from both fields. Submission marks both fields dirty, and a valid form is handed to the login
 * callback while isPosting is held true.
 */
#include "login_form_notifier.h"

#include "framework/forms/form_input.h"

namespace auth {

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
    // Re-wraps the current texts as dirty, so their errors show even for fields never typed into.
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
    // An invalid form stops here, with isFormPosted set and isPosting never raised.
    if (!state().isValid)
        co_return;
    setState(state().copyWith({.isPosting = true}));
    QString username = state().user.value();
    QString password = state().password.value();
    co_await m_loginUserCallback(std::move(username), std::move(password));
    // Cleared once the callback finishes. With the session notifier as the callback, that happens
    // before the logged-in state is published.
    setState(state().copyWith({.isPosting = false}));
}

} // namespace auth
