#pragma once

#include "file_picker_channel.h"
#include "path_service_channel.h"
#include "preferences_channel.h"

#include "framework/state/provider.h"

#include <memory>

namespace framework {

// The application's halves of the platform services, registered once at start.
struct PlatformServices {
    std::shared_ptr<PreferencesChannel> preferences;
    std::shared_ptr<FilePickerChannel> filePicker;
    std::shared_ptr<PathServiceChannel> pathService;
};

// Supplied by the entry (or a test) through ProviderContainer::overrideProvider.
extern const Provider<PlatformServices> platformServicesProvider;

} // namespace framework
