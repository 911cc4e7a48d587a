#pragma once

#include <QList>
#include <QString>

namespace portal_testing {

// The accounts a portal started with `seedDemo` holds, with their passwords.
struct DemoLogin {
    QString role;
    QString email;
    QString password;
    QString razon;
    QString rfc;
};

QList<DemoLogin> demoLogins();
DemoLogin demoLogin(const QString &role);

} // namespace portal_testing
