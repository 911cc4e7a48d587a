/*
 * Waits out a duration on a precise single-shot timer, re-arming it for whatever remains by a
 * monotonic clock.
 */
#include "delay.h"

#include <QCoroSignal>
#include <QElapsedTimer>
#include <QTimer>

namespace framework {

QCoro::Task<> delay(std::chrono::milliseconds duration)
{
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // Example: 100 ms woken after 97 ms re-arms for 3 ms; a zero or negative duration returns at
    // once.
    for (auto left = duration; left.count() > 0; left = duration - std::chrono::milliseconds(clock.elapsed())) {
        timer.start(left);
        co_await qCoro(&timer, &QTimer::timeout);
    }
}

} // namespace framework
