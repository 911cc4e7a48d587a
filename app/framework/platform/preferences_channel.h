#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

namespace embedding {
class MethodChannelRegistry;
}

namespace framework {

// The application's half of the preferences store. Values are integers or texts.
class PreferencesChannel {
public:
    explicit PreferencesChannel(embedding::MethodChannelRegistry &channels) : m_channels(channels) {}

    // The stored value, or an invalid QVariant when the key holds nothing.
    QCoro::Task<QVariant> get(const QString &key) const;
    QCoro::Task<void> set(const QString &key, const QVariant &value) const;
    QCoro::Task<bool> remove(const QString &key) const;

private:
    embedding::MethodChannelRegistry &m_channels;
};

} // namespace framework
