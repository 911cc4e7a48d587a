#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>

namespace framework {

void reportEscapedFailure(const QString &what, std::exception_ptr failure);

namespace detail {
template<class T>
QCoro::Task<> runDetached(QCoro::Task<T> task, QString what)
{
    try {
        co_await task;
    } catch (...) {
        reportEscapedFailure(what, std::current_exception());
    }
}
} // namespace detail

// Starts a task without waiting for it. A failure that escapes it becomes one warning line that
// names `what`; it never ends the program.
template<class T>
void spawn(QCoro::Task<T> task, const QString &what)
{
    detail::runDetached(std::move(task), what);
}

} // namespace framework
