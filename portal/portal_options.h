#pragma once

#include "routes/portal_services.h"

#include <QStringList>

#include <chrono>
#include <filesystem>
#include <string>

namespace portal {

struct PortalOptions {
    std::string bindAddress = "127.0.0.1";
    int port = 9002; // 0 picks a free port
    std::filesystem::path dataDir;
    bool seedDemo = false;
    std::chrono::seconds tokenLifetime = std::chrono::hours(12);
    PortalLimits limits;
};

// Reads the command line; prints help or an error and exits on bad options.
PortalOptions parsePortalOptions(const QStringList &arguments);

bool isLoopbackAddress(const std::string &address);

} // namespace portal
