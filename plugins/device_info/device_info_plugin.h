#pragma once

namespace embedding {
class PluginRegistrar;
}

namespace plugins {

// The native half of device information: "info" answers the system, its version, the machine
// architecture and the host name.
void registerDeviceInfoPlugin(embedding::PluginRegistrar &registrar);

} // namespace plugins
