#pragma once

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <optional>
#include <stdexcept>

// Runs the event loop until `task` finishes and hands back its result or rethrows its failure.
// (QCoro::waitFor never returns when the task throws.) A task that never finishes fails the
// wait after `limitMs`, so a hanging exchange shows up as a failure instead of a stuck test.
template<class T>
T awaitTask(QCoro::Task<T> task, int limitMs = 30000)
{
    QEventLoop loop;
    std::exception_ptr failure;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    bool finished = false;

    auto watch = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                result.emplace(true);
            } else {
                result.emplace(co_await task);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        finished = true;
        loop.quit();
    };
    auto watcher = watch();
    if (!finished) {
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!finished)
        throw std::runtime_error("the task did not finish in time");
    if (failure)
        std::rethrow_exception(failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}
