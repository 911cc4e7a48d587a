// Reads or writes one preference through the application's store, as a separate process would:
//   storage_helper set <key> <text>   |   storage_helper get <key>   (prints the value or <absent>)
#include "support/await_task.h"

#include "features/shared/infrastructure/services/key_value_storage_service_impl.h"
#include "framework/platform/app_plugin_registrant.h"

#include <channels/plugin_registry.h>
#include <preferences/preferences_plugin.h>

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;

    embedding::MethodChannelRegistry channels;
    embedding::PluginRegistrar registrar(channels, QStringLiteral("preferences"));
    plugins::registerPreferencesPlugin(registrar);
    KeyValueStorageServiceImpl storage(framework::registerAppPlugins(channels).preferences);

    QTextStream out(stdout);
    if (args[1] == QLatin1String("set") && args.size() == 4) {
        awaitTask(storage.setKeyValue(args[2], args[3]));
        return 0;
    }
    if (args[1] == QLatin1String("get")) {
        const auto value = awaitTask(storage.getValue<QString>(args[2]));
        out << (value ? *value : QStringLiteral("<absent>"));
        return 0;
    }
    return 2;
}
