#pragma once

#include "features/shared/inputs/password.h"
#include "features/shared/inputs/usuario.h"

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

} // namespace auth
