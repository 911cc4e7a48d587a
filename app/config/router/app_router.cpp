/*
 * Builds the application's router and the relay it listens to. The relay provider reads the
 * session notifier once. The router provider reads the relay, uses it as the refresh listenable,
 * and asks sessionGuard for a redirect using the relay's current status.
 */
#include "app_router.h"

#include "app_routes.h"
#include "app_paths.h"
#include "session_guard.h"

#include "features/auth/presentation/providers/auth_provider.h"
#include "framework/state/provider_container.h"

const framework::Provider<AppRouterNotifier> appRouterNotifierProvider =
    framework::keepAliveProvider<AppRouterNotifier>([](framework::Ref &ref) {
        return std::make_shared<AppRouterNotifier>(ref.read(auth::authProvider));
    });

const framework::Provider<framework::Router> appRouterProvider =
    framework::keepAliveProvider<framework::Router>([](framework::Ref &ref) {
        const std::shared_ptr<AppRouterNotifier> notifier = ref.read(appRouterNotifierProvider);
        // The redirect closure holds only a weak pointer, so the closure stored in the router does
        // not own the relay through it.
        std::weak_ptr<AppRouterNotifier> weakNotifier = notifier;
        return std::make_shared<framework::Router>(framework::RouterConfig{
            .routes = appRoutes(),
            .initialLocation = appPaths::login,
            .redirect = [weakNotifier](const QString &path) -> std::optional<QString> {
                const auto notifier = weakNotifier.lock();
                // Once the relay is gone the lock fails and the redirect changes nothing.
                return notifier ? sessionGuard(notifier->authStatus(), path) : std::nullopt;
            },
            .refreshListenable = notifier,
        });
    });
