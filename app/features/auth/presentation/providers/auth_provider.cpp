/*
 * Creates the single session notifier the first time it is read and keeps it alive. It pairs an
 * HTTP-backed repository with a key-value store over the platform's preferences, taken from the
 * platform services provider.
 */
#include "auth_provider.h"

#include "features/auth/infrastructure/repositories/auth_repository_impl.h"
#include "features/shared/infrastructure/services/key_value_storage_service_impl.h"
#include "framework/platform/platform_services.h"
#include "framework/state/provider_container.h"

namespace auth {

const framework::Provider<AuthNotifier> authProvider =
    framework::keepAliveProvider<AuthNotifier>([](framework::Ref &ref) {
        const auto platform = ref.read(framework::platformServicesProvider);
        return std::make_shared<AuthNotifier>(std::make_shared<AuthRepositoryImpl>(),
                                              std::make_shared<KeyValueStorageServiceImpl>(platform->preferences));
    });

} // namespace auth
