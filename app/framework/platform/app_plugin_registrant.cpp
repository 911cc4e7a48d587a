/*
 * Lists the application's platform-service channels and registers each with a method channel
 * registry, collecting the created channels into one PlatformServices value.
 */
#include "app_plugin_registrant.h"

#include <QDebug>

namespace framework {

QList<AppPluginRegistration> appPlugins()
{
    // Each lambda builds its channel on the registry and stores it in the matching
    // PlatformServices member; list order is registration order.
    return {
        {QStringLiteral("file_picker"),
         [](auto &channels, auto &services) { services.filePicker = std::make_shared<FilePickerChannel>(channels); }},
        {QStringLiteral("path_service"),
         [](auto &channels, auto &services) { services.pathService = std::make_shared<PathServiceChannel>(channels); }},
        {QStringLiteral("preferences"),
         [](auto &channels, auto &services) { services.preferences = std::make_shared<PreferencesChannel>(channels); }},
    };
}

PlatformServices registerAppPlugins(embedding::MethodChannelRegistry &channels,
                                    const QList<AppPluginRegistration> &plugins)
{
    PlatformServices services;
    for (const auto &plugin : plugins) {
        // A throw stops only this plugin; its member is left unassigned and the loop continues.
        try {
            plugin.registerWith(channels, services);
        } catch (const std::exception &error) {
            qWarning().noquote() << QStringLiteral("Could not register the %1 service: %2")
                                        .arg(plugin.name, QString::fromUtf8(error.what()));
        }
    }
    // Holds whatever registered, possibly with some members never assigned.
    return services;
}

} // namespace framework
