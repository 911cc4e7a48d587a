#pragma once

#include "features/shared/inputs/password.h"
#include "features/shared/inputs/usuario.h"
#include "framework/state/provider.h"
#include "framework/state/state_notifier.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace auth {

// The record of the login form. Error texts are shown only once isFormPosted is set.
struct LoginFormState {
    bool isPosting = false;
    bool isFormPosted = false;
    bool isValid = false;
    Usuario user = Usuario::pure();
    Password password = Password::pure();

    struct Changes {
        std::optional<bool> isPosting;
        std::optional<bool> isFormPosted;
        std::optional<bool> isValid;
        std::optional<Usuario> user;
        std::optional<Password> password;
    };
    LoginFormState copyWith(const Changes &changes) const;

    bool operator==(const LoginFormState &) const = default;
};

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

// The form of the login screen; dropped with the screen, so every visit starts with a pure form.
extern const framework::Provider<LoginFormNotifier> loginFormProvider;

} // namespace auth
