/*
 * Runs logins against a real portal process started with demo data, so each test covers the whole
 * path from the session notifier through the network to the portal's answer. initTestCase starts
 * the portal once and points the program's base URL at it. Each test then builds a fresh Session,
 * calls loginUser and waits for the state it publishes.
 */
#include "demo_logins.h"
#include "portal_process.h"

#include "support/await_task.h"
#include "support/fake_platform.h"

#include "features/auth/presentation/providers/auth_provider.h"
#include "framework/net/portal_base_url.h"

#include <QTest>

using auth::AuthStatus;

class TestE2eSession : public QObject {
    Q_OBJECT

private:
    // Shared by every test; seedDemo provides the demo accounts that demoLogin describes.
    portal_testing::PortalProcess m_portal{{.seedDemo = true}};

    // A fresh session as the program builds it, pointed at the running portal.
    struct Session {
        FakePlatform platform;
        framework::ProviderContainer container;
        std::shared_ptr<auth::AuthNotifier> notifier;
        QList<auth::AuthState> published;
        framework::Subscription subscription;

        Session()
        {
            platform.install(container);
            notifier = container.read(auth::authProvider);
            // Every state the notifier publishes after this point is appended to published, which
            // the tests then count.
            subscription = notifier->addListener([this](const auth::AuthState &state) { published << state; }, false);
        }
    };

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
        // This must run before any Session is built, because the notifier's requests go to this
        // URL.
        framework::setPortalBaseUrlForTesting(m_portal.baseUrl().toString());
    }

    void everyRoleLogsInAndGetsItsSession_data()
    {
        QTest::addColumn<QString>("role");
        for (const char *role : {"admin", "interno", "user"})
            QTest::newRow(role) << QString::fromLatin1(role);
    }

    void everyRoleLogsInAndGetsItsSession()
    {
        QFETCH(QString, role);
        const auto account = portal_testing::demoLogin(role);
        Session session;
        awaitTask(session.notifier->loginUser(account.email, account.password));
        // QTRY keeps polling until the asynchronous publish arrives; each login is expected to
        // publish exactly one state.
        QTRY_COMPARE(session.published.size(), 1);

        const auto state = session.published.first();
        QCOMPARE(state.authStatus == AuthStatus::authenticated, true);
        QCOMPARE(state.role, role);
        QCOMPARE(state.rfc, account.rfc);
        QCOMPARE(state.razonSocial, account.razon);
        // A successful login leaves a non-empty token in the stored preferences, and the account's
        // razon under the key name.
        QVERIFY(!session.platform.preferences.value("token").toString().isEmpty());
        QCOMPARE(session.platform.preferences.value("name").toString(), account.razon);
    }

    void aWrongPasswordShowsThePortalsOwnText()
    {
        Session session;
        awaitTask(session.notifier->loginUser(portal_testing::demoLogin("user").email, "equivocada"));
        QTRY_COMPARE(session.published.size(), 1);
        QCOMPARE(session.published.first().authStatus == AuthStatus::notAuthenticated, true);
        QCOMPARE(session.published.first().errorMessage, QStringLiteral("Usuario o contrasena incorrectos"));
        // The typed password must not show up in the portal's log.
        QVERIFY(!m_portal.log().contains("equivocada"));
    }

    // Clears the test base URL that initTestCase set.
    void cleanupTestCase() { framework::setPortalBaseUrlForTesting({}); }
};

QTEST_GUILESS_MAIN(TestE2eSession)
#include "test_e2e_session.moc"
