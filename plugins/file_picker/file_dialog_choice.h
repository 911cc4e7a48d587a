#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QFileDialog;

namespace plugins {

// Shows a file dialog, set up by `configure`, window-modal over the active window without blocking
// the event loop, and answers the chosen path, or nothing when the user cancels.
QCoro::Task<std::optional<QString>> chooseWithFileDialog(std::function<void(QFileDialog &)> configure);

} // namespace plugins
