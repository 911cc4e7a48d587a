/*
 * Drives the session record. loginUser waits half a second and asks the repository. It then spawns
 * either the store-and-publish step or a logout carrying the error text. Both _setLoggedUser and
 * logout write or remove three keys in order before publishing a single new state, so listeners
 * see the status change only after storage has finished. Each coroutine first retains the notifier
 * so it survives its suspensions.
 */
#include "auth_notifier.h"

#include "features/auth/infrastructure/errors/custom_error.h"
#include "framework/async/delay.h"
#include "framework/async/spawn.h"

#include <chrono>

namespace auth {

namespace {
constexpr std::chrono::milliseconds pauseBeforeLogin{500};
const QString tokenKey = QStringLiteral("token");
const QString roleKey = QStringLiteral("role");
const QString nameKey = QStringLiteral("name");
} // namespace

AuthNotifier::AuthNotifier(std::shared_ptr<AuthRepository> authRepository,
                           std::shared_ptr<KeyValueStorageService> keyValueStorageService)
    : StateNotifier(AuthState{}), m_authRepository(std::move(authRepository)),
      m_keyValueStorageService(std::move(keyValueStorageService))
{
}

QCoro::Task<void> AuthNotifier::loginUser(QString username, QString password)
{
    auto self = retain(this);
    co_await framework::delay(pauseBeforeLogin);
    try {
        User user = co_await m_authRepository->login(username, password);
        // Spawned, not awaited, so loginUser returns once the answer is handled. The form's
        // isPosting may therefore clear before the state turns authenticated.
        framework::spawn(_setLoggedUser(std::move(user)), QStringLiteral("storing the session"));
    } catch (const CustomError &error) {
        // A CustomError carries text meant for the user, which ends up in errorMessage.
        framework::spawn(logout(error.message), QStringLiteral("logging out"));
    } catch (...) {
        // Any other exception produces the fixed message instead.
        framework::spawn(logout(QStringLiteral("Error No Controlado")), QStringLiteral("logging out"));
    }
}

QCoro::Task<void> AuthNotifier::_setLoggedUser(User user)
{
    auto self = retain(this);
    co_await m_keyValueStorageService->setKeyValue(tokenKey, user.token);
    co_await m_keyValueStorageService->setKeyValue(roleKey, user.role);
    co_await m_keyValueStorageService->setKeyValue(nameKey, user.razon);
    // Passing an empty errorMessage clears any earlier failure text. Every other session field is
    // given here, so all are replaced.
    setState(state().copyWith({
        .authStatus = AuthStatus::authenticated,
        .user = user,
        .role = user.role,
        .razonSocial = user.razon,
        .errorMessage = QString(),
        .rfc = user.rfc,
    }));
}

QCoro::Task<void> AuthNotifier::logout(std::optional<QString> errorMessage)
{
    auto self = retain(this);
    co_await m_keyValueStorageService->removeKey(tokenKey);
    co_await m_keyValueStorageService->removeKey(roleKey);
    co_await m_keyValueStorageService->removeKey(nameKey);
    // Only the status and message change. user, role, razonSocial and rfc keep their last values,
    // because copyWith cannot clear them. Without a message, the previous errorMessage also stays.
    setState(state().copyWith({.authStatus = AuthStatus::notAuthenticated, .errorMessage = errorMessage}));
}

} // namespace auth
