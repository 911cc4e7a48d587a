#pragma once

namespace embedding {
class PluginRegistry;
}

// Registers the native plug-ins with the registry, in this order: device information, file and
// folder picker, file saver, path service, preferences.
void registerNativePlugins(embedding::PluginRegistry &registry);
