#pragma once

namespace embedding {
class PluginRegistrar;
}

namespace plugins {

// The native half of the file saver: "saveFile" asks the user where to save the given bytes under
// the suggested name and writes them whole, or not at all.
void registerFileSaverPlugin(embedding::PluginRegistrar &registrar);

} // namespace plugins
