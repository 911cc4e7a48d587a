/*
 * The default recipe always throws, so reading the platform services before an override is
 * installed fails at once.
 */
#include "platform_services.h"

#include <stdexcept>

namespace framework {

const Provider<PlatformServices> platformServicesProvider =
    keepAliveProvider<PlatformServices>([](Ref &) -> std::shared_ptr<PlatformServices> {
        throw std::logic_error("the platform services were not registered");
    });

} // namespace framework
