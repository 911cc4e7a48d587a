/*
 * Checks HttpRequestParser on its own, with no sockets. parse() feeds a byte stream in fixed-size
 * pieces and collects what the two callbacks report, plus whether the parser ended in failure.
 * Each stream is read at several piece sizes, so every split point has to give the same result as
 * reading it whole. That includes splits inside tokens, across CRLFs and between requests.
 */
#include "support/http_request_parser.h"

#include <QTest>

namespace {

struct Parsed
{
    QList<RecordedRequest> requests;
    int continuesExpected = 0;
    bool failed = false;
};

// Feeds `stream` to a parser `pieceSize` bytes at a time.
Parsed parse(const QByteArray &stream, qsizetype pieceSize)
{
    Parsed parsed;
    // The callbacks capture `parsed` by reference, which holds only because the parser does not
    // outlive this function.
    HttpRequestParser parser({
        .continueExpected = [&] { ++parsed.continuesExpected; },
        .requestComplete = [&](RecordedRequest request) { parsed.requests.append(std::move(request)); },
    });
    for (qsizetype at = 0; at < stream.size(); at += pieceSize)
        parser.feed(QByteArrayView(stream).sliced(at, std::min(pieceSize, stream.size() - at)));
    parsed.failed = parser.failed();
    return parsed;
}

// Pieces of 1 byte split every token, pieces of 7 split at shifting positions, and 1 MiB exceeds
// every stream here, so that size is fed whole.
const QList<qsizetype> pieceSizes = {1, 7, 1 << 20};

} // namespace

class HttpRequestParserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void requestsAreReadWhateverPiecesTheyArriveIn_data();
    void requestsAreReadWhateverPiecesTheyArriveIn();
    void headersKeepTheirOrderAndAreFoundInAnyCase();
    void expectContinueIsReportedOnlyWhenABodyFollows_data();
    void expectContinueIsReportedOnlyWhenABodyFollows();
    void aStreamThatIsNotHttpFails_data();
    void aStreamThatIsNotHttpFails();
};

void HttpRequestParserTest::requestsAreReadWhateverPiecesTheyArriveIn_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QByteArrayList>("methods");
    QTest::addColumn<QByteArrayList>("paths");
    QTest::addColumn<QByteArrayList>("bodies");

    QTest::newRow("request without a body")
        << QByteArray("GET /flyers?limit=10&offset=20 HTTP/1.1\r\nHost: x\r\n\r\n")
        << QByteArrayList{"GET"} << QByteArrayList{"/flyers?limit=10&offset=20"} << QByteArrayList{""};
    // The 12-byte body holds a blank line, so once the head has ended, no further CRLFCRLF may be
    // taken as the end of a head.
    QTest::newRow("body framed by Content-Length, holding CRLFs")
        << QByteArray("POST /a HTTP/1.1\r\nContent-Length: 12\r\n\r\nab\r\n\r\ncdefgh")
        << QByteArrayList{"POST"} << QByteArrayList{"/a"} << QByteArrayList{"ab\r\n\r\ncdefgh"};
    // `5;name=x` is size 5 with an extension to skip, and `A` is hexadecimal 10, the length of `,
    // chunked!`. The zero chunk is followed by one trailer line and then the closing blank line.
    QTest::newRow("chunked body with an extension and a trailer")
        << QByteArray("PUT /b HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                      "5;name=x\r\nhello\r\nA\r\n, chunked!\r\n0\r\nChecksum: 1\r\n\r\n")
        << QByteArrayList{"PUT"} << QByteArrayList{"/b"} << QByteArrayList{"hello, chunked!"};
    // The lowercase `transfer-encoding` checks that header names are matched without regard to
    // case. The DELETE has no framing headers, so its body is empty and the parser goes back to
    // reading a head.
    QTest::newRow("requests back to back on one connection")
        << QByteArray("POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\none"
                      "POST /b HTTP/1.1\r\ntransfer-encoding: chunked\r\n\r\n3\r\ntwo\r\n0\r\n\r\n"
                      "DELETE /c HTTP/1.1\r\n\r\n")
        << QByteArrayList{"POST", "POST", "DELETE"} << QByteArrayList{"/a", "/b", "/c"}
        << QByteArrayList{"one", "two", ""};
}

void HttpRequestParserTest::requestsAreReadWhateverPiecesTheyArriveIn()
{
    QFETCH(QByteArray, stream);
    QFETCH(QByteArrayList, methods);
    QFETCH(QByteArrayList, paths);
    QFETCH(QByteArrayList, bodies);

    for (const qsizetype pieceSize : pieceSizes) {
        const Parsed parsed = parse(stream, pieceSize);
        QVERIFY(!parsed.failed);
        QCOMPARE(parsed.requests.size(), methods.size());
        for (qsizetype i = 0; i < methods.size(); ++i) {
            QCOMPARE(parsed.requests[i].method, methods[i]);
            QCOMPARE(parsed.requests[i].rawPath, paths[i]);
            QCOMPARE(parsed.requests[i].body, bodies[i]);
        }
    }
}

void HttpRequestParserTest::headersKeepTheirOrderAndAreFoundInAnyCase()
{
    // Fed whole. The values show leading and trailing spaces trimmed but inner spaces kept, and an
    // empty value still recorded.
    const Parsed parsed = parse("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization:Bearer  abc \r\n"
                                "X-Empty:\r\n\r\n",
                                pieceSizes.last());

    QCOMPARE(parsed.requests.size(), 1);
    const RecordedRequest &request = parsed.requests.first();
    // Compared as a whole against the headers listed in the order they were sent.
    const HttpHeaders expected = {{"Host", "127.0.0.1"}, {"Authorization", "Bearer  abc"}, {"X-Empty", ""}};
    QCOMPARE(request.headers, expected);
    QCOMPARE(request.header("authorization"), QByteArray("Bearer  abc"));
    QVERIFY(request.hasHeader("x-empty"));
    QVERIFY(!request.hasHeader("Cookie"));
}

void HttpRequestParserTest::expectContinueIsReportedOnlyWhenABodyFollows_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("continuesExpected");

    QTest::newRow("with a Content-Length body")
        << QByteArray("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\nok") << 1;
    // `100-Continue` with a capital C must still count.
    QTest::newRow("with a chunked body")
        << QByteArray("POST / HTTP/1.1\r\nExpect: 100-Continue\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n") << 1;
    // With no Content-Length and no chunked encoding there is no body, so there is nothing to
    // continue.
    QTest::newRow("without a body") << QByteArray("POST / HTTP/1.1\r\nExpect: 100-continue\r\n\r\n") << 0;
    QTest::newRow("without the header") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\nok") << 0;
}

void HttpRequestParserTest::expectContinueIsReportedOnlyWhenABodyFollows()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, continuesExpected);

    const Parsed parsed = parse(stream, 1);

    QCOMPARE(parsed.continuesExpected, continuesExpected);
    // Each stream still completes exactly one request, whether or not the callback fired.
    QCOMPARE(parsed.requests.size(), 1);
}

void HttpRequestParserTest::aStreamThatIsNotHttpFails_data()
{
    QTest::addColumn<QByteArray>("stream");

    QTest::newRow("request line without a version") << QByteArray("GET /\r\n\r\n");
    QTest::newRow("header line without a colon") << QByteArray("GET / HTTP/1.1\r\nHost\r\n\r\n");
    QTest::newRow("Content-Length that is not a number")
        << QByteArray("POST / HTTP/1.1\r\nContent-Length: ten\r\n\r\n");
    QTest::newRow("chunk size that is not hexadecimal")
        << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n");
    // Size 2 is followed by `abc`, so the third byte sits where the CRLF ending the chunk should
    // be.
    QTest::newRow("chunk longer than its size")
        << QByteArray("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n");
}

void HttpRequestParserTest::aStreamThatIsNotHttpFails()
{
    QFETCH(QByteArray, stream);

    // A valid request is appended after the broken one and must not be read, since a failed parser
    // reads nothing more.
    const Parsed parsed = parse(stream + "GET /after HTTP/1.1\r\n\r\n", 1);

    QVERIFY(parsed.failed);
    QVERIFY(parsed.requests.isEmpty());
}

QTEST_GUILESS_MAIN(HttpRequestParserTest)
#include "test_http_request_parser.moc"
