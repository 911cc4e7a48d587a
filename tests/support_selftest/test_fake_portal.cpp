/*
 * Exercises FakePortal end to end. Each test sets up routes or faults on a fresh portal and drives
 * it with a real QNetworkAccessManager or a raw QTcpSocket. It then checks both what the client
 * received and what the portal recorded through requests() and requestsTo(). Replies are awaited
 * with finished(), which runs the event loop, so every exchange goes over a local socket. The
 * data-driven tests carry FakeReply values and Arrange callbacks in their rows, which is why both
 * are declared as metatypes.
 */
#include "support/fake_portal.h"

#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Reply = std::unique_ptr<QNetworkReply>;

// Runs the event loop until `reply` has finished (or a minute has passed, which the caller sees
// as an unfinished reply).
Reply finished(QNetworkReply *reply)
{
    // Ownership is taken before waiting, so the reply is deleted even when the wait times out or a
    // later check returns early from the test.
    Reply owned(reply);
    // A reply that has already finished will not emit finished again, so waiting on it would stall
    // for the whole minute.
    if (!reply->isFinished())
        QSignalSpy(reply, &QNetworkReply::finished).wait(60'000);
    return owned;
}

QNetworkRequest requestTo(const QUrl &base, const QString &target)
{
    // A target that starts with `/` replaces the base URL's path and keeps its query, so
    // `/flyers?limit=10` is requested as written.
    return QNetworkRequest(base.resolved(QUrl(target)));
}

int statusOf(const Reply &reply)
{
    // Yields 0 when the reply carries no HTTP status, as after a connection error, because an
    // empty attribute converts to 0.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Sets up the portal and names the URL a request goes to.
using Arrange = std::function<QUrl(FakePortal &)>;

} // namespace

// QTest data columns and QFETCH can only hold registered metatypes.
Q_DECLARE_METATYPE(FakeReply)
Q_DECLARE_METATYPE(Arrange)

class FakePortalTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aRouteAnswersWithItsCannedReply_data();
    void aRouteAnswersWithItsCannedReply();
    void anExactTargetWinsOverThePathWithoutQuery();
    void queuedRepliesAreTakenInTurnAndTheLastStays();
    void everyRequestIsLoggedAndSignalled();
    void aMultipartUploadIsSplitIntoItsParts();
    void aLargeUploadArrivesWhole();
    void faultsReachTheClientAsNetworkErrors_data();
    void faultsReachTheClientAsNetworkErrors();
    void aNotJsonFaultIsLabelledJsonButDoesNotParse();
    void aHangingRouteNeverAnswersWhileOthersDo();
    void oneKeptAliveConnectionServesSeveralRequests();
    void expectContinueIsAnsweredBeforeTheBodyIsSent();
};

void FakePortalTest::aRouteAnswersWithItsCannedReply_data()
{
    QTest::addColumn<QByteArray>("routeMethod");
    QTest::addColumn<QString>("routePath");
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<QString>("requestedTarget");
    QTest::addColumn<int>("expectedStatus");
    QTest::addColumn<QByteArray>("expectedContentType");
    QTest::addColumn<QByteArray>("expectedBody");

    // The body that the portal is expected to send for any request that no route matches.
    const QByteArray notFound = R"({"detail":"Not Found"})";
    QTest::newRow("JSON reply") << QByteArray("GET") << "/users/7" << FakeReply::json(200, R"({"id":7})")
                                << "/users/7" << 200 << QByteArray("application/json") << QByteArray(R"({"id":7})");
    QTest::newRow("text reply with an error status")
        << QByteArray("GET") << "/users/7" << FakeReply::text(400, "Bad input") << "/users/7" << 400
        << QByteArray("text/plain; charset=utf-8") << QByteArray("Bad input");
    // The explicit length of 3 keeps the NUL bytes, which a plain string literal would cut off at
    // the first one.
    QTest::newRow("bytes reply") << QByteArray("GET") << "/file" << FakeReply::bytes(200, QByteArray("\0\1\2", 3))
                                 << "/file" << 200 << QByteArray("application/octet-stream")
                                 << QByteArray("\0\1\2", 3);
    QTest::newRow("reply with its own headers")
        << QByteArray("GET") << "/file" << FakeReply{.status = 201, .headers = {{"Content-Type", "image/png"}}, .body = "png"}
        << "/file" << 201 << QByteArray("image/png") << QByteArray("png");
    // In this row route and request differ only in path, and in the next row only in method. Both
    // fall through to the 404 reply.
    QTest::newRow("unknown path answers 404")
        << QByteArray("GET") << "/users/7" << FakeReply::json(200, "{}") << "/users/8" << 404
        << QByteArray("application/json") << notFound;
    QTest::newRow("other method answers 404")
        << QByteArray("POST") << "/users/7" << FakeReply::json(200, "{}") << "/users/7" << 404
        << QByteArray("application/json") << notFound;
    QTest::newRow("target with its query")
        << QByteArray("GET") << "/flyers?limit=10&offset=20" << FakeReply::json(200, "[]")
        << "/flyers?limit=10&offset=20" << 200 << QByteArray("application/json") << QByteArray("[]");
    // A route given with a query matches only that exact query. The next row shows that a route
    // without a query accepts any query.
    QTest::newRow("target with another query answers 404")
        << QByteArray("GET") << "/flyers?limit=10&offset=20" << FakeReply::json(200, "[]")
        << "/flyers?limit=10&offset=30" << 404 << QByteArray("application/json") << notFound;
    QTest::newRow("path without query matches any query")
        << QByteArray("GET") << "/flyers" << FakeReply::json(200, "[]") << "/flyers?limit=10" << 200
        << QByteArray("application/json") << QByteArray("[]");
    // The route is compared with the target as sent. The encoded slash, question mark and hash
    // must stay encoded and must not split the path or start a query or fragment.
    QTest::newRow("percent-encoded segment matched as sent")
        << QByteArray("GET") << "/models/a%2Fb%3Fc%23d" << FakeReply::json(200, "{}") << "/models/a%2Fb%3Fc%23d"
        << 200 << QByteArray("application/json") << QByteArray("{}");
}

void FakePortalTest::aRouteAnswersWithItsCannedReply()
{
    QFETCH(QByteArray, routeMethod);
    QFETCH(QString, routePath);
    QFETCH(FakeReply, reply);
    QFETCH(QString, requestedTarget);
    QFETCH(int, expectedStatus);
    QFETCH(QByteArray, expectedContentType);
    QFETCH(QByteArray, expectedBody);
    FakePortal portal;
    QNetworkAccessManager network;
    portal.answer(routeMethod, routePath, reply);

    const Reply answer = finished(network.get(requestTo(portal.baseUrl(), requestedTarget)));

    QVERIFY(answer->isFinished());
    QCOMPARE(statusOf(answer), expectedStatus);
    QCOMPARE(answer->rawHeader("Content-Type"), expectedContentType);
    QCOMPARE(answer->readAll(), expectedBody);
    QCOMPARE(portal.requests().size(), 1);
    // rawPath holds the full target, query included, exactly as it appeared on the request line.
    QCOMPARE(portal.requests().first().rawPath, requestedTarget.toUtf8());
}

void FakePortalTest::anExactTargetWinsOverThePathWithoutQuery()
{
    FakePortal portal;
    QNetworkAccessManager network;
    portal.answer("GET", "/flyers", FakeReply::json(200, R"(["any"])"));
    portal.answer("GET", "/flyers?offset=20", FakeReply::json(200, R"(["exact"])"));

    // Both requests share the path `/flyers`. The first has a route for its exact target, and the
    // second falls back to the route without a query.
    const Reply exact = finished(network.get(requestTo(portal.baseUrl(), "/flyers?offset=20")));
    const Reply other = finished(network.get(requestTo(portal.baseUrl(), "/flyers?offset=40")));

    QCOMPARE(exact->readAll(), QByteArray(R"(["exact"])"));
    QCOMPARE(other->readAll(), QByteArray(R"(["any"])"));
    // A bare path counts every request to that path whatever its query, while a target with a
    // query counts only exact matches.
    QCOMPARE(portal.requestsTo("/flyers").size(), 2);
    QCOMPARE(portal.requestsTo("/flyers?offset=20").size(), 1);
}

void FakePortalTest::queuedRepliesAreTakenInTurnAndTheLastStays()
{
    FakePortal portal;
    QNetworkAccessManager network;
    portal.answer("POST", "/login/corvantes", FakeReply::json(401, R"({"detail":"first"})"));
    // A second answer for the same method and target queues behind the first instead of replacing
    // it.
    portal.answer("POST", "/login/corvantes", FakeReply::json(200, R"({"detail":"second"})"));

    QList<int> statuses;
    for (int attempt = 0; attempt < 3; ++attempt)
        statuses << statusOf(finished(network.post(requestTo(portal.baseUrl(), "/login/corvantes"), QByteArray())));

    // The third attempt finds only the last queued reply left, and that reply keeps being served.
    QCOMPARE(statuses, (QList<int>{401, 200, 200}));
}

void FakePortalTest::everyRequestIsLoggedAndSignalled()
{
    FakePortal portal;
    QNetworkAccessManager network;
    QSignalSpy received(&portal, &FakePortal::requestReceived);
    QNetworkRequest request = requestTo(portal.baseUrl(), "/users?limit=5");
    request.setRawHeader("Authorization", "Bearer null");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Read before the request is sent, so a time stamped on receipt can be no earlier.
    const qint64 sentAt = steadyNowMs();

    const Reply answer = finished(network.sendCustomRequest(request, "PATCH", R"({"name":"Ana"})"));

    // No route exists, yet the request is still logged and signalled.
    QCOMPARE(statusOf(answer), 404);
    QCOMPARE(received.size(), 1);
    const RecordedRequest logged = portal.requests().first();
    // The signal carries the recorded request as its only argument, matching the entry in
    // requests().
    QCOMPARE(received.first().first().value<RecordedRequest>().rawPath, logged.rawPath);
    QCOMPARE(logged.method, QByteArray("PATCH"));
    QCOMPARE(logged.rawPath, QByteArray("/users?limit=5"));
    // Header lookup ignores case; the client sent `Authorization`.
    QCOMPARE(logged.header("authorization"), QByteArray("Bearer null"));
    QCOMPARE(logged.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(logged.body, QByteArray(R"({"name":"Ana"})"));
    QVERIFY(logged.parts.isEmpty());
    QVERIFY(logged.receivedAtMs >= sentAt);
    QCOMPARE(portal.requestsTo("/users").size(), 1);
    // requestsTo matches whole paths, so `/user` is not taken as a prefix of `/users`.
    QVERIFY(portal.requestsTo("/user").isEmpty());
}

void FakePortalTest::aMultipartUploadIsSplitIntoItsParts()
{
    FakePortal portal;
    QNetworkAccessManager network;
    // Created without a parent and only reparented to the reply after it finishes, so it lives
    // through the upload and is then deleted with the reply.
    auto *multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart username;
    username.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="username")");
    username.setBody(" ana ");
    QHttpPart file;
    // The semicolon inside the quoted filename must not split the Content-Disposition parameters.
    file.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="file"; filename="foto; 2.png")");
    file.setHeader(QNetworkRequest::ContentTypeHeader, "image/png");
    // Binary data that looks like the framing around it must come back untouched.
    const QByteArray fileData = QByteArray("\x89PNG\r\n--\r\n\r\n\0tail", 17) + multipart->boundary();
    file.setBody(fileData);
    multipart->append(username);
    multipart->append(file);

    const Reply answer = finished(network.post(requestTo(portal.baseUrl(), "/flyers"), multipart));
    multipart->setParent(answer.get());

    QCOMPARE(portal.requests().size(), 1);
    const QList<MultipartPart> parts = portal.requests().first().parts;
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts[0].name, QByteArray("username"));
    QCOMPARE(parts[0].fileName, QByteArray());
    // Part data is not trimmed, so the surrounding spaces survive.
    QCOMPARE(parts[0].data, QByteArray(" ana "));
    QCOMPARE(parts[1].name, QByteArray("file"));
    QCOMPARE(parts[1].fileName, QByteArray("foto; 2.png"));
    QCOMPARE(parts[1].contentType, QByteArray("image/png"));
    QCOMPARE(parts[1].data, fileData);
}

void FakePortalTest::aLargeUploadArrivesWhole()
{
    FakePortal portal;
    QNetworkAccessManager network;
    QByteArray body(32 * 1024 * 1024, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, an odd period, so a piece dropped, repeated or shifted
    // by any power-of-two size would change the body being compared.
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char(i * 7 % 251);

    const Reply answer = finished(network.put(requestTo(portal.baseUrl(), "/upload"), body));

    // No route is set, so the answer is 404, but the request is recorded with its whole body.
    QCOMPARE(statusOf(answer), 404);
    QCOMPARE(portal.requests().size(), 1);
    QVERIFY(portal.requests().first().body == body);
}

void FakePortalTest::faultsReachTheClientAsNetworkErrors_data()
{
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<QNetworkReply::NetworkError>("expectedError");

    // Arrange runs on the test's fresh portal and returns the base URL that the request goes to.
    QTest::newRow("connection closed mid-body") << Arrange([](FakePortal &portal) {
        portal.answer("GET", "/users", Fault::closeMidBody);
        return portal.baseUrl();
    }) << QNetworkReply::RemoteHostClosedError;
    // This row ignores the portal and uses FakePortal::refusedUrl, where no connection is
    // accepted.
    QTest::newRow("refused URL") << Arrange([](FakePortal &) { return FakePortal::refusedUrl(); })
                                 << QNetworkReply::ConnectionRefusedError;
    QTest::newRow("closed listener") << Arrange([](FakePortal &portal) {
        portal.closeListener();
        return portal.baseUrl();
    }) << QNetworkReply::ConnectionRefusedError;
}

void FakePortalTest::faultsReachTheClientAsNetworkErrors()
{
    QFETCH(Arrange, arrange);
    QFETCH(QNetworkReply::NetworkError, expectedError);
    FakePortal portal;
    QNetworkAccessManager network;
    const QUrl base = arrange(portal);

    const Reply answer = finished(network.get(requestTo(base, "/users")));

    QVERIFY(answer->isFinished());
    QCOMPARE(answer->error(), expectedError);
}

void FakePortalTest::aNotJsonFaultIsLabelledJsonButDoesNotParse()
{
    FakePortal portal;
    QNetworkAccessManager network;
    portal.answer("GET", "/users", Fault::notJson);

    const Reply answer = finished(network.get(requestTo(portal.baseUrl(), "/users")));

    // The transport succeeds. Only the body, served as application/json, fails to parse.
    QCOMPARE(answer->error(), QNetworkReply::NoError);
    QCOMPARE(statusOf(answer), 200);
    QCOMPARE(answer->rawHeader("Content-Type"), QByteArray("application/json"));
    QJsonParseError parseError;
    QJsonDocument::fromJson(answer->readAll(), &parseError);
    QVERIFY(parseError.error != QJsonParseError::NoError);
}

void FakePortalTest::aHangingRouteNeverAnswersWhileOthersDo()
{
    FakePortal portal;
    QNetworkAccessManager network;
    portal.answer("GET", "/slow", Fault::hang);
    portal.answer("GET", "/fast", FakeReply::json(200, "{}"));

    // Held without finished(), which would wait its full minute for an answer that never comes.
    const Reply hanging(network.get(requestTo(portal.baseUrl(), "/slow")));
    // Waits until the portal has logged the hanging request, so the second request is sent while
    // the first is still open.
    QTRY_COMPARE(portal.requestsTo("/slow").size(), 1);
    const Reply answered = finished(network.get(requestTo(portal.baseUrl(), "/fast")));

    QCOMPARE(statusOf(answered), 200);
    // The fast route answered while the hanging one still has no reply, so one held request does
    // not stall the portal.
    QVERIFY(!hanging->isFinished());
    // Ends the outstanding request before the reply is destroyed.
    hanging->abort();
}

void FakePortalTest::oneKeptAliveConnectionServesSeveralRequests()
{
    FakePortal portal;
    QNetworkAccessManager network;
    portal.answer("GET", "/a", FakeReply::json(200, R"("a")"));
    portal.answer("POST", "/b", FakeReply::json(200, R"("b")"));

    const Reply first = finished(network.get(requestTo(portal.baseUrl(), "/a")));
    QNetworkRequest post = requestTo(portal.baseUrl(), "/b");
    post.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    // Sent only after the first reply has finished, so the network manager can reuse the idle
    // connection instead of opening a new one.
    const Reply second = finished(network.post(post, QByteArray("body")));

    QCOMPARE(first->readAll(), QByteArray(R"("a")"));
    QCOMPARE(second->readAll(), QByteArray(R"("b")"));
    // A single accepted connection shows that both requests, one of them with a body, were parsed
    // from the same stream.
    QCOMPARE(portal.connectionsAccepted(), 1);
}

void FakePortalTest::expectContinueIsAnsweredBeforeTheBodyIsSent()
{
    FakePortal portal;
    portal.answer("POST", "/upload", FakeReply::json(201, "{}"));
    // A raw socket lets the test decide when the body goes out.
    QTcpSocket socket;
    QByteArray received;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { received += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, quint16(portal.baseUrl().port()));

    // The head declares a 4-byte body and asks for 100 Continue, while the body is held back.
    socket.write("POST /upload HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n");
    QTRY_COMPARE(received, QByteArray("HTTP/1.1 100 Continue\r\n\r\n"));
    // A request is only recorded once its body is complete.
    QVERIFY(portal.requests().isEmpty());
    socket.write("data");

    QTRY_VERIFY(received.endsWith("\r\n\r\n{}"));
    // The interim `HTTP/1.1 100 Continue\r\n\r\n` is exactly 25 bytes, so the final response must
    // start right after it.
    QVERIFY(received.sliced(25).startsWith("HTTP/1.1 201 "));
    QCOMPARE(portal.requests().first().body, QByteArray("data"));
}

QTEST_GUILESS_MAIN(FakePortalTest)
#include "test_fake_portal.moc"
