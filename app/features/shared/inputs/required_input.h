#pragma once

#include "framework/forms/form_input.h"

#include <algorithm>

// A literal usable as a template argument: the name of an error enumeration.
template<std::size_t N>
struct EnumName {
    constexpr EnumName(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

// A field that only has to hold something. `Error` is an enumeration whose one value is `empty`.
template<class ErrorType, EnumName errorEnumName, bool showsErrorText = true>
class RequiredInput : public framework::FormInput<RequiredInput<ErrorType, errorEnumName, showsErrorText>, ErrorType> {
    using Base = framework::FormInput<RequiredInput, ErrorType>;
    friend Base;
    using Base::Base;

public:
    static std::optional<ErrorType> validator(const QString &value)
    {
        return framework::isBlank(value) ? std::optional(ErrorType::empty) : std::nullopt;
    }
    static std::optional<QString> errorText(ErrorType)
    {
        return showsErrorText ? std::optional(QStringLiteral("El campo es requerido")) : std::nullopt;
    }
    static QString errorName(ErrorType) { return QString::fromLatin1(errorEnumName.value) + QStringLiteral(".empty"); }
};
