#pragma once

#include "framework/state/subscription.h"

#include <QWidget>

#include <memory>

class CustomTextFormField;

namespace auth {
class LoginFormNotifier;
struct LoginFormState;
struct AuthState;
} // namespace auth

namespace framework {
class FilledButton;
class ProviderContainer;
} // namespace framework

namespace login_screen {

// The fields and the button of the login screen. It follows the form's record in place (the
// fields keep what the user types) and shows the text of every failed login in the message bar.
// Its subscriptions keep the form's provider alive exactly as long as the screen.
class LoginForm : public QWidget {
    Q_OBJECT

public:
    explicit LoginForm(framework::ProviderContainer &container, QWidget *parent = nullptr);

private:
    void apply(const auth::LoginFormState &state);
    void showLoginFailure(const auth::AuthState &session);
    void submit();

    CustomTextFormField *m_userField;
    CustomTextFormField *m_passwordField;
    framework::FilledButton *m_submitButton;
    std::shared_ptr<auth::LoginFormNotifier> m_notifier;
    framework::Subscription m_notifierSubscription;
    framework::Subscription m_formSubscription;
    framework::Subscription m_sessionSubscription;
};

} // namespace login_screen
