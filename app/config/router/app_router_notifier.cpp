/*
 * Copies each status from the session notifier into the relay and notifies. On disposal it cancels
 * that subscription before the base class disposes.
 */
#include "app_router_notifier.h"

AppRouterNotifier::AppRouterNotifier(const std::shared_ptr<auth::AuthNotifier> &authNotifier)
{
    m_authSubscription = authNotifier->addListener(
        [this](const auth::AuthState &state) { setAuthStatus(state.authStatus); }, true);
}

void AppRouterNotifier::setAuthStatus(auth::AuthStatus authStatus)
{
    m_authStatus = authStatus;
    notifyListeners();
}

void AppRouterNotifier::onDispose()
{
    m_authSubscription.cancel();
    ChangeNotifier::onDispose();
}
