/*
 * Forwards preference reads, writes and removals to the platform side over the preferences
 * channel. Each call is a named method with a map holding the key and, for writes, the value. Each
 * call suspends until the platform answers.
 */
#include "preferences_channel.h"

#include <channels/method_channel_registry.h>
#include <channels/platform_channels.h>

namespace framework {

QCoro::Task<QVariant> PreferencesChannel::get(const QString &key) const
{
    const QVariantMap arguments{{QStringLiteral("key"), key}};
    // The answer is handed back unconverted, so an invalid QVariant from the platform reaches the
    // caller as "no value".
    co_return co_await m_channels.invoke(embedding::channels::preferences, QStringLiteral("get"), arguments);
}

QCoro::Task<void> PreferencesChannel::set(const QString &key, const QVariant &value) const
{
    const QVariantMap arguments{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
    co_await m_channels.invoke(embedding::channels::preferences, QStringLiteral("set"), arguments);
}

QCoro::Task<bool> PreferencesChannel::remove(const QString &key) const
{
    const QVariantMap arguments{{QStringLiteral("key"), key}};
    const QVariant removed = co_await m_channels.invoke(embedding::channels::preferences, QStringLiteral("remove"), arguments);
    // An invalid answer converts to false.
    co_return removed.toBool();
}

} // namespace framework
