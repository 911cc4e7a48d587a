#pragma once

namespace embedding {
class PluginRegistrar;
}

namespace plugins {

// The native half of the file and folder picker, with QFileDialog: "pickFile" lets the user choose
// one existing file among the given extensions, "pickFolder" one existing folder.
void registerFilePickerPlugin(embedding::PluginRegistrar &registrar);

} // namespace plugins
