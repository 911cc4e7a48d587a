/*
 * Lists each native plug-in's name and registration function in a compile-time table. It registers
 * them in table order, asking the registry for a fresh registrar for each plug-in.
 */
#include "generated_plugin_registrant.h"

#include <channels/plugin_registry.h>
#include <device_info/device_info_plugin.h>
#include <file_picker/file_picker_plugin.h>
#include <file_saver/file_saver_plugin.h>
#include <path_service/path_service_plugin.h>
#include <preferences/preferences_plugin.h>

#include <array>

namespace {

struct NativePlugin {
    const char *name;
    void (*registerWith)(embedding::PluginRegistrar &registrar);
};

constexpr std::array nativePlugins{
    NativePlugin{"device_info", &plugins::registerDeviceInfoPlugin},
    NativePlugin{"file_picker", &plugins::registerFilePickerPlugin},
    NativePlugin{"file_saver", &plugins::registerFileSaverPlugin},
    NativePlugin{"path_service", &plugins::registerPathServicePlugin},
    NativePlugin{"preferences", &plugins::registerPreferencesPlugin},
};

} // namespace

void registerNativePlugins(embedding::PluginRegistry &registry)
{
    for (const NativePlugin &plugin : nativePlugins) {
        // The registrar is a local value. The shown plug-ins keep nothing of it beyond the
        // handlers they set on its shared channels.
        embedding::PluginRegistrar registrar = registry.registrarForPlugin(QString::fromLatin1(plugin.name));
        plugin.registerWith(registrar);
    }
}
