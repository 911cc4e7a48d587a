/*
 * Builds a new form record, taking each field from the changes when present and otherwise from
 * this record. An absent change never clears a field.
 */
#include "login_form_state.h"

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

} // namespace auth
