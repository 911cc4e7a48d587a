/*
 * Registers a handler on the device information channel that answers only "info", ignoring its
 * arguments, with a map filled from QSysInfo. Any other method fails with ChannelError.
 */
#include "device_info_plugin.h"

#include <channels/platform_channels.h>
#include <channels/plugin_registry.h>

#include <QSysInfo>
#include <QVariantMap>

namespace plugins {

void registerDeviceInfoPlugin(embedding::PluginRegistrar &registrar)
{
    registrar.channels().setHandler(
        embedding::channels::deviceInfo, [](const QString &method, const QVariant &) -> QCoro::Task<QVariant> {
            if (method != QLatin1String("info"))
                throw embedding::ChannelError("Unknown method " + method.toStdString() + " on channel "
                                              + embedding::channels::deviceInfo.toStdString());
            // The map is built anew on each call, so the values come from the system at the time
            // of the call.
            co_return QVariantMap{
                {QStringLiteral("system"), QSysInfo::productType()},
                {QStringLiteral("version"), QSysInfo::productVersion()},
                {QStringLiteral("machine"), QSysInfo::currentCpuArchitecture()},
                {QStringLiteral("host"), QSysInfo::machineHostName()},
            };
        });
}

} // namespace plugins
