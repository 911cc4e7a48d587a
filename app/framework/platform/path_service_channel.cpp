/*
 * Asks the platform side for a standard folder's path: the location text itself is the method
 * name, sent with no arguments.
 */
#include "path_service_channel.h"

#include <channels/method_channel_registry.h>
#include <channels/platform_channels.h>

namespace framework {

QCoro::Task<QString> PathServiceChannel::path(QString location) const
{
    co_return (co_await m_channels.invoke(embedding::channels::pathService, location)).toString();
}

} // namespace framework
