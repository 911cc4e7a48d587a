#pragma once

#include <QString>

#include <optional>

namespace framework {

// An immutable form field value: the text, whether the user has touched it, and what its
// validator says. Derived supplies `static std::optional<Error> validator(const QString &)` and
// `static std::optional<QString> errorText(Error)`.
template<class Derived, class ErrorType>
class FormInput {
public:
    using Error = ErrorType;

    static Derived pure(QString value = {}) { return Derived(std::move(value), true); }
    static Derived dirty(QString value = {}) { return Derived(std::move(value), false); }

    const QString &value() const { return m_value; }
    bool isPure() const { return m_pure; }

    std::optional<Error> error() const { return Derived::validator(m_value); }
    bool isValid() const { return !error().has_value(); }
    // Untouched fields show nothing, whatever their validity.
    std::optional<Error> displayError() const { return m_pure ? std::nullopt : error(); }
    std::optional<QString> errorMessage() const
    {
        const auto shown = displayError();
        return shown ? Derived::errorText(*shown) : std::nullopt;
    }

    bool operator==(const FormInput &) const = default;

protected:
    FormInput(QString value, bool pure) : m_value(std::move(value)), m_pure(pure) {}

private:
    QString m_value;
    bool m_pure;
};

// Whether every input of a form is valid.
template<class... Inputs>
bool allValid(const Inputs &...inputs)
{
    return (inputs.isValid() && ...);
}

// Only white space counts as nothing; the value itself is kept as typed.
inline bool isBlank(const QString &value)
{
    return value.trimmed().isEmpty();
}

} // namespace framework
