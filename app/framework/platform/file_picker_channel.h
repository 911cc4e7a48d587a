#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace embedding {
class MethodChannelRegistry;
}

namespace framework {

// The application's half of the file and folder picker. Absent means the user cancelled.
class FilePickerChannel {
public:
    explicit FilePickerChannel(embedding::MethodChannelRegistry &channels) : m_channels(channels) {}

    // One existing file whose extension is one of `extensions` (without dots).
    QCoro::Task<std::optional<QString>> pickFile(QStringList extensions) const;
    // One existing folder.
    QCoro::Task<std::optional<QString>> pickFolder() const;

private:
    embedding::MethodChannelRegistry &m_channels;
};

} // namespace framework
