#pragma once

#include "platform_services.h"

#include <QList>

#include <functional>

namespace embedding {
class MethodChannelRegistry;
}

namespace framework {

// One of the application's halves of a platform service and how it registers.
struct AppPluginRegistration {
    QString name;
    std::function<void(embedding::MethodChannelRegistry &, PlatformServices &)> registerWith;
};

QList<AppPluginRegistration> appPlugins();

// Registers each half by itself, in order; one that fails prints one line naming it and the
// error, and registration goes on with the next.
PlatformServices registerAppPlugins(embedding::MethodChannelRegistry &channels,
                                    const QList<AppPluginRegistration> &plugins = appPlugins());

} // namespace framework
