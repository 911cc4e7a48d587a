#pragma once

#include "http_failure.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <exception>

namespace framework {

// How a data source turns a failed exchange into what it raises.
enum class FailureRule {
    // 401 and 400 become the module's user error with the server's "detail" (or a fallback text),
    // an exchange of the unknown kind becomes "Revisa tu conexion a la red", the rest stays a
    // failure without text.
    full,
    // As full, but 401 falls back to "Credenciales Incorrectas" and 400 gets no text.
    login,
};

namespace detail {
// The "detail" member of an error body. Its absence gives the fallback; a body that is no JSON
// object, or a "detail" that is no string, makes the lookup itself fail (a failure without text).
QString detailOr(const boost::json::value &body, const QString &fallback);

struct RuleOutcome {
    bool userError = false;
    QString message;
};
RuleOutcome classify(FailureRule rule, const HttpFailure &failure);
} // namespace detail

// Rethrows `failure` as the rule says, using `UserError` (constructed from a QString) for texts.
template<class UserError>
[[noreturn]] void raiseByRule(FailureRule rule, std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpFailure &httpFailure) {
        const auto outcome = detail::classify(rule, httpFailure);
        if (outcome.userError)
            throw UserError(outcome.message);
        throw;
    }
}

template<class UserError, class T>
QCoro::Task<T> withFailureRule(FailureRule rule, QCoro::Task<T> task)
{
    std::exception_ptr failure;
    try {
        co_return co_await task;
    } catch (...) {
        failure = std::current_exception();
    }
    raiseByRule<UserError>(rule, failure);
}

// List reads that never fail: any failure of the request or of mapping any item gives an empty list.
template<class T>
QCoro::Task<QList<T>> emptyListOnFailure(QCoro::Task<QList<T>> task)
{
    try {
        co_return co_await task;
    } catch (...) {
        co_return QList<T>{};
    }
}

} // namespace framework

namespace framework {

// The notifier's side of the rule: the user text a failure carries, or `fallback` for a failure
// without text.
template<class UserError>
QString failureMessage(std::exception_ptr failure, const QString &fallback)
{
    try {
        std::rethrow_exception(failure);
    } catch (const UserError &error) {
        return error.message;
    } catch (...) {
        return fallback;
    }
}

} // namespace framework
