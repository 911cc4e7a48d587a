#pragma once

namespace embedding {
class PluginRegistrar;
}

namespace plugins {

// The native half of the path service: the user's standard folders ("temporary",
// "applicationSupport", "documents", "downloads") as absolute paths.
void registerPathServicePlugin(embedding::PluginRegistrar &registrar);

} // namespace plugins
