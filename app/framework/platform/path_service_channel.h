#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace embedding {
class MethodChannelRegistry;
}

namespace framework {

// The application's half of the path service: where the standard folders are.
class PathServiceChannel {
public:
    explicit PathServiceChannel(embedding::MethodChannelRegistry &channels) : m_channels(channels) {}

    // `location` is one of "temporary", "applicationSupport", "documents", "downloads".
    QCoro::Task<QString> path(QString location) const;

private:
    embedding::MethodChannelRegistry &m_channels;
};

} // namespace framework
