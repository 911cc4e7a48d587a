#pragma once

#include "login_form_state.h"

#include "framework/state/state_notifier.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace auth {

// Validates the login form and hands the texts, unchanged, to the login operation it was given.
class LoginFormNotifier : public framework::StateNotifier<LoginFormState> {
public:
    using LoginUserCallback = std::function<QCoro::Task<void>(QString username, QString password)>;

    explicit LoginFormNotifier(LoginUserCallback loginUserCallback);

    void onUserChange(const QString &value);
    void onPasswordChange(const QString &value);
    // Marks both fields as touched and, when they are valid, logs in. It does not look at
    // isPosting: a second submission while one runs starts another login.
    QCoro::Task<void> onFormSubmit();

private:
    void _touchedEveryField();

    LoginUserCallback m_loginUserCallback;
};

} // namespace auth
