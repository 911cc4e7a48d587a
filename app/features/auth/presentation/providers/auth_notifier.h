#pragma once

#include "auth_state.h"

#include "features/auth/domain/repositories/auth_repository.h"
#include "features/shared/infrastructure/services/key_value_storage_service.h"
#include "framework/state/state_notifier.h"

#include <memory>

namespace auth {

// Owns the session: logs in against the portal, keeps the token, role and name in the store, and
// logs out. Nothing restores an earlier session.
class AuthNotifier : public framework::StateNotifier<AuthState> {
public:
    AuthNotifier(std::shared_ptr<AuthRepository> authRepository,
                 std::shared_ptr<KeyValueStorageService> keyValueStorageService);

    // Completes once the server's answer is handled; the new record follows when the store is done.
    QCoro::Task<void> loginUser(QString username, QString password);
    QCoro::Task<void> logout(std::optional<QString> errorMessage = std::nullopt);

private:
    QCoro::Task<void> _setLoggedUser(User user);

    std::shared_ptr<AuthRepository> m_authRepository;
    std::shared_ptr<KeyValueStorageService> m_keyValueStorageService;
};

} // namespace auth
