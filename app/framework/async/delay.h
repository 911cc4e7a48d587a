#pragma once

#include <QCoro/QCoroTask>

#include <chrono>

namespace framework {

// Resumes no sooner than `duration` from now. (A coarse timer, QCoro::sleepFor's, may fire a few
// percent early.)
QCoro::Task<> delay(std::chrono::milliseconds duration);

} // namespace framework
