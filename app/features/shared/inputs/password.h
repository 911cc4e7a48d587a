/*
 * A password input that fails as empty when the text is blank and as length when it is longer than
 * maxLength code units.
 */
#pragma once

#include "framework/forms/form_input.h"

enum class PasswordError { empty, length };

// Up to 10 UTF-16 code units. The text shown for longer ones says 8, as users have always read it.
class Password : public framework::FormInput<Password, PasswordError> {
    using Base = framework::FormInput<Password, PasswordError>;
    friend Base;
    using Base::Base;

public:
    static constexpr qsizetype maxLength = 10;

    static std::optional<PasswordError> validator(const QString &value)
    {
        if (framework::isBlank(value))
            return PasswordError::empty;
        // Example: 11 code units fail with length and 10 pass. size() counts UTF-16 units, so a
        // character outside the Basic Multilingual Plane counts as two.
        if (value.size() > maxLength)
            return PasswordError::length;
        return std::nullopt;
    }
    static std::optional<QString> errorText(PasswordError error)
    {
        // Any error other than empty gets the length text.
        return error == PasswordError::empty ? QStringLiteral("El campo es requerido")
                                             : QStringLiteral("El campo no debe ser mayor a 8 caracteres");
    }
    static QString errorName(PasswordError error)
    {
        return error == PasswordError::empty ? QStringLiteral("PasswordError.empty") : QStringLiteral("PasswordError.length");
    }
};
