#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <stdexcept>

namespace embedding {

// A call on a channel that nothing answers, or a call the native half refused.
class ChannelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The named channels through which the application's halves of the platform services reach their
// native halves. A handler answers one channel; every call resumes the caller asynchronously, so a
// native half that answers at once still behaves like a real platform round trip.
class MethodChannelRegistry {
public:
    using Handler = std::function<QCoro::Task<QVariant>(const QString &method, const QVariant &arguments)>;

    void setHandler(const QString &channel, Handler handler);
    void removeHandler(const QString &channel);
    bool hasHandler(const QString &channel) const;

    // Fails with ChannelError when no native half answers the channel.
    QCoro::Task<QVariant> invoke(QString channel, QString method, QVariant arguments = {}) const;

private:
    QHash<QString, Handler> m_handlers;
};

} // namespace embedding
