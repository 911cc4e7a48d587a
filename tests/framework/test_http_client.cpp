/*
 * Tests HttpClient against a FakePortal that answers scripted replies per method and path and
 * records every request it receives. Each test builds a client on the portal's base URL and waits
 * for send or download through awaitTask. It then checks either what the client returned or threw,
 * or what the portal recorded: raw path, headers, body and multipart parts. The failure tests run
 * one scripted reply under FailureRule::full and FailureRule::login, and compare the message each
 * rule's TestUserError carries, and also the text failureMessage gives with each notifier's
 * fallback. A new task is built for every check, because raisedText takes its task by value and
 * moves it.
 */
#include "support/await_task.h"
#include "support/fake_portal.h"

#include "framework/net/bearer.h"
#include "framework/net/failure_rule.h"
#include "framework/net/http_client.h"
#include "framework/net/path_segment.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace framework;

namespace {

// The user-facing error type handed to withFailureRule and failureMessage. It keeps the QString as
// given, next to the std::string that what() returns, and raisedText compares the QString.
struct TestUserError : std::runtime_error {
    explicit TestUserError(const QString &message) : std::runtime_error(message.toStdString()), message(message) {}
    QString message;
};

// What raisedText returns when something other than TestUserError escapes. A row expecting it
// therefore means the rule raised no user text for that reply.
const QString noText = QStringLiteral("<failure without text>");

// What a data source following `rule` raises for the exchange, as the user would read it.
QString raisedText(FailureRule rule, QCoro::Task<HttpResponse> exchange)
{
    // A successful exchange yields "<success>". That text matches no expected value, so a row that
    // expects a failure fails visibly.
    try {
        awaitTask(withFailureRule<TestUserError>(rule, std::move(exchange)));
        return QStringLiteral("<success>");
    } catch (const TestUserError &error) {
        return error.message;
    } catch (...) {
        return noText;
    }
}

} // namespace

class TestHttpClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // There are five columns: the reply the portal gives, the text raised under the full and login
    // rules, and the text failureMessage yields with the fallback each notifier passes.
    void failedExchangesBecomeTheRulesTexts_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("fullRule");
        QTest::addColumn<QString>("loginRule");
        QTest::addColumn<QString>("atTheNotifier");
        QTest::addColumn<QString>("atTheSessionNotifier");

        // The first two texts are the fallbacks passed at the notifier checks below, full and
        // login respectively. The third is the text both rules give for transport faults.
        const QString uncontrolled = QStringLiteral("Error no controlado contacta al administrador");
        const QString sessionUncontrolled = QStringLiteral("Error No Controlado");
        const QString network = QStringLiteral("Revisa tu conexion a la red");

        // A 401 with a string detail gives that detail under both rules and at both notifiers.
        QTest::newRow("401 with detail") << FakeReply::json(401, R"({"detail":"Token vencido"})") << "Token vencido"
                                         << "Token vencido" << "Token vencido" << "Token vencido";
        // A 401 with no detail gets a different fixed text from each rule, and failureMessage
        // passes the raised text through unchanged.
        QTest::newRow("401 with an empty object")
            << FakeReply::json(401, "{}") << "No estas autenticado reincia sesion" << "Credenciales Incorrectas"
            << "No estas autenticado reincia sesion" << "Credenciales Incorrectas";
        // The login rule converts no 400, so its notifier falls back to its own text, while the
        // full rule passes the detail through.
        QTest::newRow("400 with a detail text") << FakeReply::json(400, R"({"detail":"Usuario repetido"})")
                                                << "Usuario repetido" << noText << "Usuario repetido" << sessionUncontrolled;
        // Without a detail key, the full rule raises its own fixed text for a 400.
        QTest::newRow("400 without detail") << FakeReply::json(400, R"({"error":1})")
                                            << "Bad Request contacta al administrador" << noText
                                            << "Bad Request contacta al administrador" << sessionUncontrolled;
        // A detail that is not a string counts as no detail for either rule, so both notifiers use
        // their fallbacks.
        QTest::newRow("400 with a list as detail")
            << FakeReply::json(400, R"({"detail":["a","b"]})") << noText << noText << uncontrolled << sessionUncontrolled;
        // A non-JSON body is never converted, even for 400 or 401 (next row). Status alone does
        // not decide the text.
        QTest::newRow("400 with a text body")
            << FakeReply::text(400, "Bad Request") << noText << noText << uncontrolled << sessionUncontrolled;
        QTest::newRow("401 with a text body")
            << FakeReply::text(401, "Unauthorized") << noText << noText << uncontrolled << sessionUncontrolled;
        // Neither rule converts 404 or 500.
        QTest::newRow("404") << FakeReply::json(404, R"({"detail":"No existe"})") << noText << noText << uncontrolled
                             << sessionUncontrolled;
        QTest::newRow("500") << FakeReply::text(500, "boom") << noText << noText << uncontrolled << sessionUncontrolled;
        // A body cut off mid-transfer and a declared-JSON body that fails to parse both become the
        // network text under every rule.
        QTest::newRow("connection closed mid-body")
            << FakeReply::failing(Fault::closeMidBody) << network << network << network << network;
        QTest::newRow("a JSON answer that is not JSON")
            << FakeReply::failing(Fault::notJson) << network << network << network << network;
    }

    // Each row is checked four ways: both rules directly, then both notifier paths with their
    // fallbacks.
    void failedExchangesBecomeTheRulesTexts()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QString, fullRule);
        QFETCH(QString, loginRule);
        QFETCH(QString, atTheNotifier);
        QFETCH(QString, atTheSessionNotifier);

        FakePortal portal;
        // The scripted route carries a leading slash while send's path has none. This relies on
        // the client adding the slash, which a later test checks.
        portal.answer("DELETE", "/corvantes/delete/x", reply);
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        auto exchange = [&] { return client->send({.method = "DELETE", .path = "corvantes/delete/x"}); };

        QCOMPARE(raisedText(FailureRule::full, exchange()), fullRule);
        QCOMPARE(raisedText(FailureRule::login, exchange()), loginRule);

        // Mirrors a notifier. It catches anything and asks failureMessage for the text, which uses
        // the fallback when the exception carries no TestUserError. Success returns an empty
        // string, which no row expects.
        auto notifierText = [&](FailureRule rule, const QString &fallback) {
            try {
                awaitTask(withFailureRule<TestUserError>(rule, exchange()));
                return QString();
            } catch (...) {
                return failureMessage<TestUserError>(std::current_exception(), fallback);
            }
        };
        QCOMPARE(notifierText(FailureRule::full, QStringLiteral("Error no controlado contacta al administrador")),
                 atTheNotifier);
        QCOMPARE(notifierText(FailureRule::login, QStringLiteral("Error No Controlado")), atTheSessionNotifier);
    }

    // A refused connection surfaces as HttpFailure of kind connectionError. Unlike the
    // closeMidBody and notJson rows, neither rule turns it into a TestUserError, so noText is
    // expected.
    void aRefusedConnectionIsNoNetworkText()
    {
        auto client = HttpClient::create({.baseUrl = FakePortal::refusedUrl().toString()});
        try {
            awaitTask(client->send({.path = "corvantes/get_flyers"}));
            QFAIL("a refused connection succeeded");
        } catch (const HttpFailure &failure) {
            QCOMPARE(failure.kind(), HttpFailureKind::connectionError);
        }
        QCOMPARE(raisedText(FailureRule::full, client->send({.path = "x"})), noText);
        QCOMPARE(raisedText(FailureRule::login, client->send({.path = "x"})), noText);
    }

    // emptyListOnFailure turns any exception into an empty list, even one that is not an HTTP
    // failure. The sleep makes the throw happen after the coroutine has first suspended.
    void emptyListVariantSwallowsEveryFailure()
    {
        auto failing = []() -> QCoro::Task<QList<int>> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            throw std::runtime_error("mapper error");
        };
        QVERIFY(awaitTask(emptyListOnFailure(failing())).isEmpty());
    }

    // Both forms of path must reach one raw path. requests() keeps arrival order, so index 0 and
    // index 1 are the two sends.
    void pathsWithAndWithoutLeadingSlashReachTheSameAddress()
    {
        FakePortal portal;
        portal.answer("POST", "/login/corvantes", FakeReply::json(200, "{}"));
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        awaitTask(client->send({.method = "POST", .path = "/login/corvantes"}));
        awaitTask(client->send({.method = "POST", .path = "login/corvantes"}));
        QCOMPARE(portal.requests().at(0).rawPath, QByteArray("/login/corvantes"));
        QCOMPARE(portal.requests().at(1).rawPath, QByteArray("/login/corvantes"));
    }

    // pathSegment must percent-encode so that a value stays one segment. For example, slash
    // becomes %2F, ? becomes %3F, # becomes %23 and space becomes %20. A literal % becomes %25 so
    // it is not read as an escape. Non-ASCII text goes out as UTF-8 bytes, for example ñ as %C3%B1
    // and ó as %C3%B3.
    void valuesInAPathStayOneSegment_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("rawPath");
        QTest::newRow("slash, query and fragment") << "a/b?c#d" << QByteArray("/corvantes/get_fichas/a%2Fb%3Fc%23d");
        QTest::newRow("blank") << "MX 200" << QByteArray("/corvantes/get_fichas/MX%20200");
        QTest::newRow("percent") << "100%" << QByteArray("/corvantes/get_fichas/100%25");
        QTest::newRow("accents") << "cañón" << QByteArray("/corvantes/get_fichas/ca%C3%B1%C3%B3n");
    }

    void valuesInAPathStayOneSegment()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, rawPath);
        FakePortal portal;
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        // The reply is irrelevant here; only the single recorded raw path is compared.
        try {
            awaitTask(client->send({.path = "corvantes/get_fichas/" + pathSegment(value)}));
        } catch (const HttpFailure &) { // the fake answers 404 to every unscripted route
        }
        QCOMPARE(portal.requests().size(), 1);
        QCOMPARE(portal.requests().first().rawPath, rawPath);
    }

    // "." and ".." would be resolved away as path steps, so both must be rejected.
    void aPathThatWalksUpIsNeverSent_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("dot") << ".";
        QTest::newRow("dot-dot") << "..";
    }

    void aPathThatWalksUpIsNeverSent()
    {
        QFETCH(QString, value);
        FakePortal portal;
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        // The expected invalid_argument may come from pathSegment or from send, because both calls
        // sit inside the checked expression. Either way it must happen before anything is sent.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 awaitTask(client->send({.path = "corvantes/get_fichas/" + pathSegment(value)})));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 awaitTask(client->download("corvantes/get_ficha/" + pathSegment(value), {})));
        // Gives any request that did leave time to reach the portal before checking that none was
        // recorded.
        QTest::qWait(50);
        QVERIFY(portal.requests().isEmpty());
    }

    // Boost.JSON parsing keeps 150 as int64 and 150.0 as double, so callers can tell the two
    // apart.
    void jsonAnswersKeepIntegersApartFromReals()
    {
        FakePortal portal;
        portal.answer("GET", "/n", FakeReply::json(200, R"({"integer":150,"real":150.0})"));
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        const auto response = awaitTask(client->send({.path = "n"}));
        QVERIFY(response.data.at("integer").is_int64());
        QVERIFY(response.data.at("real").is_double());
    }

    // A reply that is not JSON is returned as a JSON string holding the raw body.
    void otherAnswersStayText()
    {
        FakePortal portal;
        portal.answer("GET", "/t", FakeReply::text(200, "hola"));
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        QCOMPARE(awaitTask(client->send({.path = "t"})).data.as_string(), "hola");
    }

    // With no headers given, no Authorization header is sent. bearer(std::nullopt) still sends the
    // literal "Bearer null", and a token sends "Bearer " followed by the token.
    void requestsCarryNoHeadersButTheGivenOnes()
    {
        FakePortal portal;
        portal.answer("GET", "/a", FakeReply::json(200, "[]"));
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        awaitTask(client->send({.path = "a"}));
        awaitTask(client->send({.path = "a", .headers = bearer(std::nullopt)}));
        awaitTask(client->send({.path = "a", .headers = bearer(QStringLiteral("abc"))}));
        const auto requests = portal.requestsTo("/a");
        QVERIFY(!requests[0].hasHeader("Authorization"));
        QCOMPARE(requests[1].header("Authorization"), QByteArray("Bearer null"));
        QCOMPARE(requests[2].header("Authorization"), QByteArray("Bearer abc"));
    }

    // The object goes out compact, in insertion order, with the spaces inside values kept, and is
    // labelled application/json.
    void jsonBodiesGoOutAsJson()
    {
        FakePortal portal;
        portal.answer("PUT", "/users/update_portal", FakeReply::json(200, "{}"));
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        boost::json::object body{{"usuario", "a@b.mx"}, {"password", " x "}};
        awaitTask(client->send({.method = "PUT", .path = "/users/update_portal", .body = body}));
        const auto request = portal.requests().first();
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.body, QByteArray(R"({"usuario":"a@b.mx","password":" x "})"));
    }

    // A 300000-byte file must arrive as exactly one part, with the given field name and file name,
    // the octet-stream type and identical bytes.
    void filesAreUploadedAsOneMultipartPart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("fichas.zip");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray bytes(300000, 'z');
        file.write(bytes);
        file.close();

        FakePortal portal;
        portal.answer("POST", "/corvantes/upload-zip", FakeReply::json(200, "{}"));
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        MultipartForm form{{MultipartForm::FileField{.name = "files", .filePath = path, .fileName = "fichas.zip"}}};
        awaitTask(client->send({.method = "POST", .path = "corvantes/upload-zip", .body = form}));

        const auto parts = portal.requests().first().parts;
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.first().name, QByteArray("files"));
        QCOMPARE(parts.first().fileName, QByteArray("fichas.zip"));
        QCOMPARE(parts.first().contentType, QByteArray("application/octet-stream"));
        QCOMPARE(parts.first().data, bytes);
    }

    // A file that cannot be opened makes send throw runtime_error, and the portal records no
    // request at all.
    void anUnreadableFileFailsBeforeAnythingIsSent()
    {
        FakePortal portal;
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        MultipartForm form{{MultipartForm::FileField{.name = "files", .filePath = "/nonexistent/a.zip", .fileName = "a.zip"}}};
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 awaitTask(client->send({.method = "POST", .path = "x", .body = form})));
        QVERIFY(portal.requests().isEmpty());
    }

    void downloadsLandInATemporaryFile()
    {
        FakePortal portal;
        // A 9-byte PDF header followed by 2 MiB of filler; the whole payload must come back byte
        // for byte from the returned file.
        const QByteArray pdf = QByteArray("%PDF-1.4 ") + QByteArray(2 * 1024 * 1024, 'p');
        portal.answer("GET", "/corvantes/get_ficha/a.pdf", FakeReply::bytes(200, pdf));
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        auto file = awaitTask(client->download("corvantes/get_ficha/a.pdf", bearer(QStringLiteral("t"))));
        QCOMPARE(file->readAll(), pdf);
    }

    // A download cut off mid-body throws HttpFailure rather than returning a truncated file.
    void aDownloadCutShortFails()
    {
        FakePortal portal;
        portal.answer("GET", "/f", FakeReply::failing(Fault::closeMidBody));
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        QVERIFY_THROWS_EXCEPTION(HttpFailure, awaitTask(client->download("f", {})));
    }

    // A failed download keeps the status and the parsed JSON body, so callers can read the detail
    // just as with send.
    void aFailedDownloadCarriesTheResponse()
    {
        FakePortal portal;
        portal.answer("GET", "/f", FakeReply::json(401, R"({"detail":"No autorizado"})"));
        auto client = HttpClient::create({.baseUrl = portal.baseUrl().toString()});
        try {
            awaitTask(client->download("f", {}));
            QFAIL("a 401 download succeeded");
        } catch (const HttpFailure &failure) {
            QCOMPARE(failure.statusCode(), std::optional(401));
            QCOMPARE(failure.response()->data.at("detail").as_string(), "No autorizado");
        }
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "test_http_client.moc"
