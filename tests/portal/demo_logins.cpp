/*
 * Turns the seed's demo accounts into Qt strings for tests, and finds one of them by role.
 */
#include "demo_logins.h"

#include "seed/demo_accounts.h"

namespace portal_testing {
namespace {

QString text(std::string_view value)
{
    // The explicit length is needed because a string_view need not end in a null.
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

} // namespace

QList<DemoLogin> demoLogins()
{
    QList<DemoLogin> logins;
    for (const auto &account : portal::demoAccounts)
        logins.append({text(account.role), text(account.email), text(account.password), text(account.razon),
                       text(account.rfc)});
    return logins;
}

DemoLogin demoLogin(const QString &role)
{
    for (const auto &login : demoLogins()) {
        if (login.role == role) return login;
    }
    // An unknown role gives a login whose fields are all empty strings; each call rebuilds the
    // whole list.
    return {};
}

} // namespace portal_testing
