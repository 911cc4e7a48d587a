#pragma once

#include "features/auth/presentation/providers/auth_notifier.h"
#include "framework/state/change_notifier.h"

#include <memory>

// Relays the session's status to the router: every session record sets authStatus, and every
// setting notifies, also when the status stays the same.
class AppRouterNotifier : public framework::ChangeNotifier {
public:
    explicit AppRouterNotifier(const std::shared_ptr<auth::AuthNotifier> &authNotifier);

    auth::AuthStatus authStatus() const { return m_authStatus; }
    void setAuthStatus(auth::AuthStatus authStatus);

protected:
    void onDispose() override;

private:
    auth::AuthStatus m_authStatus = auth::AuthStatus::checking;
    framework::Subscription m_authSubscription;
};
