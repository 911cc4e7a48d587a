/*
 * Unit tests of the session notifier against FakePortal, a scripted server, and FakePlatform,
 * whose preferences and preferenceLog record each stored key. Each Session points the base URL at
 * its own fake portal, installs the platform into a provider container and collects the published
 * states; its destructor resets the URL. The tests cover the shape of the login request, the text
 * of each failure, the half-second delay before sending, logout, the initial state and copyWith.
 */
#include "support/await_task.h"
#include "support/fake_platform.h"
#include "support/fake_portal.h"

#include "features/auth/presentation/providers/auth_provider.h"
#include "features/auth/infrastructure/repositories/auth_repository_impl.h"
#include "features/shared/infrastructure/services/key_value_storage_service_impl.h"
#include "framework/net/portal_base_url.h"

#include <QTest>

namespace QTest {
// Lets QCOMPARE print AuthStatus values by name when a comparison fails.
template<>
char *toString(const auth::AuthStatus &status)
{
    return qstrdup(qPrintable(auth::authStatusName(status)));
}
} // namespace QTest

using auth::AuthState;
using auth::AuthStatus;

namespace {

// Builds a complete login answer with overrides appended inside the braces. Tests that need a
// broken answer remove or alter fields with replace.
QByteArray loginAnswer(const QByteArray &overrides = {})
{
    QByteArray base = R"("idUsuario":7,"email":"ana@ferre.mx","nombre":"Ana","fecha_alta":"2024-01-02",)"
                      R"("fecha_mod":"2024-03-04","role":"interno","token":"tok-123","razon":"Ferretera del Bajío",)"
                      R"("rfc":"FBA010101AB1")";
    return "{" + base + overrides + "}";
}

// A session notifier wired as the program wires it, against a scripted portal.
struct Session {
    Session()
    {
        // Set before the notifier is read from the container, so its requests go to this session's
        // portal.
        framework::setPortalBaseUrlForTesting(portal.baseUrl().toString());
        platform.install(container);
        notifier = container.read(auth::authProvider);
        subscription = notifier->addListener([this](const AuthState &state) { published << state; }, false);
    }
    ~Session() { framework::setPortalBaseUrlForTesting({}); }

    // portal is declared first, so it is the last member destroyed and outlives the notifier that
    // talks to it.
    FakePortal portal;
    FakePlatform platform;
    framework::ProviderContainer container;
    std::shared_ptr<auth::AuthNotifier> notifier;
    framework::Subscription subscription;
    QList<AuthState> published;
};

} // namespace

class TestAuthSession : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSuccessfulLoginStoresTheSessionAndPublishesIt()
    {
        Session session;
        session.portal.answer("POST", "/login/corvantes", FakeReply::json(200, loginAnswer()));
        // The surrounding spaces check that neither field is trimmed before it is sent.
        awaitTask(session.notifier->loginUser(" ana@ferre.mx", "secreta "));
        QTRY_COMPARE(session.published.size(), 1);

        const AuthState state = session.published.first();
        QCOMPARE(state.authStatus, AuthStatus::authenticated);
        QCOMPARE(state.errorMessage, QString());
        QCOMPARE(state.role, QStringLiteral("interno"));
        QCOMPARE(state.razonSocial, QStringLiteral("Ferretera del Bajío"));
        QCOMPARE(state.rfc, QStringLiteral("FBA010101AB1"));
        QCOMPARE(state.user->token, QStringLiteral("tok-123"));
        // The log shows the write order: token, then role, then name. The name key holds razon,
        // not the user's nombre.
        QCOMPARE(session.platform.preferenceLog, (QStringList{"set token", "set role", "set name"}));
        QCOMPARE(session.platform.preferences.value("name").toString(), QStringLiteral("Ferretera del Bajío"));

        const auto request = session.portal.requestsTo("/login/corvantes").first();
        // The login request carries no Authorization header and sends exactly two multipart parts,
        // username first.
        QVERIFY(!request.hasHeader("Authorization"));
        QCOMPARE(request.parts.size(), 2);
        QCOMPARE(request.parts[0].name, QByteArray("username"));
        QCOMPARE(request.parts[0].data, QByteArray(" ana@ferre.mx")); // exactly as typed
        QCOMPARE(request.parts[1].name, QByteArray("password"));
        QCOMPARE(request.parts[1].data, QByteArray("secreta "));
    }

    void everyLoginWaitsHalfASecondBeforeTheRequestLeaves()
    {
        Session session;
        session.portal.answer("POST", "/login/corvantes", FakeReply::json(401, "{}"));
        const qint64 calledAt = steadyNowMs();
        awaitTask(session.notifier->loginUser("a", "b"));
        QTRY_COMPARE(session.published.size(), 1); // the logout it started is done with the store
        // The request must reach the portal at least 500 ms after loginUser was called.
        QVERIFY(session.portal.requests().first().receivedAtMs - calledAt >= 500);
    }

    // Maps each portal answer to the published text. A 401 uses its detail field when there is
    // one. Other statuses and malformed 200 answers give the generic text, and a reply cut off
    // mid-body gives the network text.
    void aFailedLoginPublishesItsText_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("401 with detail") << FakeReply::json(401, R"({"detail":"Usuario o contraseña incorrectos"})")
                                         << "Usuario o contraseña incorrectos";
        QTest::newRow("401 without detail") << FakeReply::json(401, "{}") << "Credenciales Incorrectas";
        QTest::newRow("400") << FakeReply::json(400, R"({"detail":"x"})") << "Error No Controlado";
        QTest::newRow("500") << FakeReply::text(500, "Internal Server Error") << "Error No Controlado";
        QTest::newRow("closed mid-answer") << FakeReply::failing(Fault::closeMidBody) << "Revisa tu conexion a la red";
        // A 200 answer that lacks fecha_mod, carries idUsuario as a string or has a null razon
        // counts as an uncontrolled error rather than a login.
        QTest::newRow("answer without fecha_mod")
            << FakeReply::json(200, loginAnswer().replace(R"("fecha_mod":"2024-03-04",)", "")) << "Error No Controlado";
        QTest::newRow("idUsuario as a string")
            << FakeReply::json(200, loginAnswer().replace(R"("idUsuario":7)", R"("idUsuario":"7")")) << "Error No Controlado";
        QTest::newRow("a null razon")
            << FakeReply::json(200, loginAnswer().replace(R"("razon":"Ferretera del Bajío")", R"("razon":null)"))
            << "Error No Controlado";
    }

    void aFailedLoginPublishesItsText()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, text);
        Session session;
        session.portal.answer("POST", "/login/corvantes", reply);
        awaitTask(session.notifier->loginUser("ana@ferre.mx", "mala"));
        QTRY_COMPARE(session.published.size(), 1);
        QCOMPARE(session.published.first().authStatus, AuthStatus::notAuthenticated);
        QCOMPARE(session.published.first().errorMessage, text);
        // Every failure removes the three stored keys, in the same order they are written.
        QCOMPARE(session.platform.preferenceLog, (QStringList{"remove token", "remove role", "remove name"}));
    }

    // A refused connection gives the generic text, not the network text used when a reply breaks
    // off mid-body.
    void aRefusedConnectionIsAnUncontrolledError()
    {
        Session session;
        framework::setPortalBaseUrlForTesting(FakePortal::refusedUrl().toString());
        // This notifier is built directly from a repository and the platform's preferences,
        // outside the container, after the base URL is switched to one that refuses connections.
        auto notifier = std::make_shared<auth::AuthNotifier>(
            std::make_shared<auth::AuthRepositoryImpl>(),
            std::make_shared<KeyValueStorageServiceImpl>(session.platform.services.preferences));
        QList<AuthState> published;
        auto subscription = notifier->addListener([&](const AuthState &state) { published << state; }, false);
        awaitTask(notifier->loginUser("a", "b"));
        QTRY_COMPARE(published.size(), 1);
        QCOMPARE(published.first().errorMessage, QStringLiteral("Error No Controlado"));
    }

    void twoFailedLoginsPublishTwoRecords()
    {
        Session session;
        session.portal.answer("POST", "/login/corvantes", FakeReply::json(401, "{}"));
        awaitTask(session.notifier->loginUser("a", "b"));
        awaitTask(session.notifier->loginUser("a", "b"));
        QTRY_COMPARE(session.published.size(), 2);
        // Two identical failures still publish twice, so equal consecutive states are not
        // suppressed.
        QCOMPARE(session.published[0], session.published[1]);
    }

    void logoutForgetsTheSessionButKeepsTheRest()
    {
        Session session;
        session.portal.answer("POST", "/login/corvantes", FakeReply::json(200, loginAnswer()));
        awaitTask(session.notifier->loginUser("ana@ferre.mx", "secreta"));
        QTRY_COMPARE(session.published.size(), 1);
        session.platform.preferenceLog.clear();

        awaitTask(session.notifier->logout());
        const AuthState state = session.notifier->state();
        QCOMPARE(state.authStatus, AuthStatus::notAuthenticated);
        QCOMPARE(state.errorMessage, QString());
        // Logout keeps razonSocial in the state even though it removes the stored name.
        QCOMPARE(state.razonSocial, QStringLiteral("Ferretera del Bajío"));
        QCOMPARE(session.platform.preferenceLog, (QStringList{"remove token", "remove role", "remove name"}));
        // After the three removals no preference remains.
        QVERIFY(session.platform.preferences.isEmpty());
    }

    void theSessionStartsCheckingAndNeverReadsTheStoredToken()
    {
        Session session;
        session.platform.preferences.insert("token", "from-an-earlier-run");
        // A new notifier starts in checking with role user. Even with a token stored, it touches
        // no preference in the following 20 ms.
        QCOMPARE(session.notifier->state().authStatus, AuthStatus::checking);
        QCOMPARE(session.notifier->state().role, QStringLiteral("user"));
        // Status names carry the "AuthStatus." prefix.
        QCOMPARE(auth::authStatusName(AuthStatus::notAuthenticated), QStringLiteral("AuthStatus.notAuthenticated"));
        QTest::qWait(20);
        QVERIFY(session.platform.preferenceLog.isEmpty());
    }

    void copyWithReplacesButNeverClears()
    {
        // copyWith overwrites only the fields given a value. Passing nullopt for errorMessage
        // keeps the earlier "x", so copyWith cannot clear a field.
        const AuthState start = AuthState{}.copyWith({.razonSocial = QStringLiteral("ACME"), .errorMessage = QStringLiteral("x")});
        const AuthState next = start.copyWith({.authStatus = AuthStatus::notAuthenticated, .errorMessage = std::nullopt});
        QCOMPARE(next.razonSocial, QStringLiteral("ACME"));
        QCOMPARE(next.errorMessage, QStringLiteral("x"));
        QCOMPARE(next.authStatus, AuthStatus::notAuthenticated);
    }
};

QTEST_GUILESS_MAIN(TestAuthSession)
#include "test_auth_session.moc"
