/*
 * Keeps one handler per channel name in a hash and routes each call to it. A call copies the
 * handler, then yields once to the event loop with a zero-length sleep before anything else, so
 * even an answer ready at once reaches the caller asynchronously.
 */
#include "method_channel_registry.h"

#include <QCoroTimer>

#include <chrono>

namespace embedding {

void MethodChannelRegistry::setHandler(const QString &channel, Handler handler)
{
    // insert replaces any handler already set for the same channel, so the last registration wins.
    m_handlers.insert(channel, std::move(handler));
}

void MethodChannelRegistry::removeHandler(const QString &channel)
{
    m_handlers.remove(channel);
}

bool MethodChannelRegistry::hasHandler(const QString &channel) const
{
    return m_handlers.contains(channel);
}

QCoro::Task<QVariant> MethodChannelRegistry::invoke(QString channel, QString method, QVariant arguments) const
{
    // Copy the handler first: the registry may change while the call is under way.
    const Handler handler = m_handlers.value(channel);
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    // A missing handler is only reported after the yield, so this failure also reaches the caller
    // asynchronously.
    if (!handler)
        throw ChannelError("No implementation found for method " + method.toStdString() + " on channel "
                           + channel.toStdString());
    co_return co_await handler(method, arguments);
}

} // namespace embedding
