/*
 * Stands in for the native side of two platform channels on one registry: preferences are kept in
 * an in-memory hash, and the file and folder pickers answer with whatever the test put in the
 * public fields. The app plugins are then registered over the same registry, so `services` talks
 * to these handlers. install() makes a provider container build its platform services from
 * `services`.
 */
#include "fake_platform.h"

#include <channels/platform_channels.h>

#include "framework/platform/app_plugin_registrant.h"

FakePlatform::FakePlatform()
{
    channels.setHandler(embedding::channels::preferences,
                        [this](const QString &method, const QVariant &arguments) -> QCoro::Task<QVariant> {
                            // A "get" for a missing key returns an invalid QVariant, and it is not
                            // logged.
                            const auto map = arguments.toMap();
                            const QString key = map.value(QStringLiteral("key")).toString();
                            if (method == QLatin1String("get"))
                                co_return preferences.value(key);
                            // Every method other than "get" is logged as "method key" before it
                            // acts. Anything but "set" removes the key.
                            preferenceLog.append(method + QLatin1Char(' ') + key);
                            if (method == QLatin1String("set"))
                                preferences.insert(key, map.value(QStringLiteral("value")));
                            else
                                preferences.remove(key);
                            co_return true;
                        });
    channels.setHandler(embedding::channels::filePicker,
                        [this](const QString &method, const QVariant &arguments) -> QCoro::Task<QVariant> {
                            // pickFolder only counts the opening; any other method is treated as a
                            // file dialog and records its extension filter.
                            if (method == QLatin1String("pickFolder")) {
                                ++folderDialogsOpened;
                                co_return nextPickedFolder ? QVariant(*nextPickedFolder) : QVariant();
                            }
                            fileDialogExtensions.append(arguments.toMap().value(QStringLiteral("extensions")).toStringList());
                            co_return nextPickedFile ? QVariant(*nextPickedFile) : QVariant();
                        });
    // The handlers must be set before registration so that the services reach them.
    services = framework::registerAppPlugins(channels);
}

void FakePlatform::install(framework::ProviderContainer &container)
{
    // The Ref argument is unused, and each run of the factory builds a new PlatformServices from
    // the member `services`.
    container.overrideProvider(framework::platformServicesProvider, [this](framework::Ref &) {
        return std::make_shared<framework::PlatformServices>(services);
    });
}
