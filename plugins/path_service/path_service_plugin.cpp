/*
 * Maps each path service method name to a QStandardPaths location through a fixed table and
 * answers QStandardPaths::writableLocation for it. Arguments are ignored, and a name missing from
 * the table fails with ChannelError.
 */
#include "path_service_plugin.h"

#include <channels/platform_channels.h>
#include <channels/plugin_registry.h>

#include <QHash>
#include <QStandardPaths>

namespace plugins {

namespace {
// Adding an entry here is enough to answer a new method name. AppDataLocation is built from the
// application's name, so it is specific to this application.
const QHash<QString, QStandardPaths::StandardLocation> locationsByMethod{
    {QStringLiteral("temporary"), QStandardPaths::TempLocation},
    {QStringLiteral("applicationSupport"), QStandardPaths::AppDataLocation},
    {QStringLiteral("documents"), QStandardPaths::DocumentsLocation},
    {QStringLiteral("downloads"), QStandardPaths::DownloadLocation},
};
}

void registerPathServicePlugin(embedding::PluginRegistrar &registrar)
{
    registrar.channels().setHandler(
        embedding::channels::pathService, [](const QString &method, const QVariant &) -> QCoro::Task<QVariant> {
            const auto location = locationsByMethod.constFind(method);
            if (location == locationsByMethod.cend())
                throw embedding::ChannelError("Unknown method " + method.toStdString() + " on channel "
                                              + embedding::channels::pathService.toStdString());
            // writableLocation can give an empty string when a location cannot be determined, and
            // that text is passed on unchanged.
            co_return QStandardPaths::writableLocation(*location);
        });
}

} // namespace plugins
