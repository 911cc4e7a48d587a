#pragma once

namespace embedding {
class PluginRegistrar;
}

namespace plugins {

// The native half of the preferences store: values kept in the user's settings file, the bearer
// token in the desktop's secret store.
void registerPreferencesPlugin(embedding::PluginRegistrar &registrar);

} // namespace plugins
