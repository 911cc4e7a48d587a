/*
 * Runs the scripted HTTP server. The constructor listens on a free localhost port. Each accepted
 * socket gets a FakePortalConnection, which calls back into respond() for every parsed request.
 * respond() fills in the multipart parts, logs and signals the request, then picks the reply from
 * the queues that answer() built, trying the exact target first and then the target without its
 * query. takeReply() pops replies until only one is left and repeats that one.
 */
#include "fake_portal.h"

#include "fake_portal_connection.h"

#include <QTcpSocket>

FakePortal::FakePortal(QObject *parent)
    : QObject(parent)
{
    // Listening without a port lets the system choose a free one; if that fails the whole test run
    // aborts.
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("FakePortal cannot listen on 127.0.0.1: %s", qPrintable(m_server.errorString()));
    m_port = m_server.serverPort();
    connect(&m_server, &QTcpServer::newConnection, this, &FakePortal::acceptConnections);
}

QUrl FakePortal::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port));
}

QUrl FakePortal::refusedUrl()
{
    // The port was free a moment ago and is closed again; nothing else takes it during a test.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        qFatal("FakePortal cannot find a free port: %s", qPrintable(probe.errorString()));
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

void FakePortal::answer(const QByteArray &method, const QString &path, FakeReply reply)
{
    m_routes[{method, path.toUtf8()}].append(std::move(reply));
}

void FakePortal::answer(const QByteArray &method, const QString &path, Fault fault)
{
    answer(method, path, FakeReply::failing(fault));
}

void FakePortal::closeListener()
{
    m_server.close();
}

QList<RecordedRequest> FakePortal::requestsTo(const QString &path) const
{
    const QByteArray target = path.toUtf8();
    QList<RecordedRequest> found;
    for (const RecordedRequest &request : m_requests) {
        // Matching on the target without its query means "/users" also finds "/users?limit=10".
        if (request.rawPath == target || request.pathWithoutQuery() == target)
            found.append(request);
    }
    return found;
}

void FakePortal::acceptConnections()
{
    // A single newConnection signal can stand for several waiting sockets, so the loop drains them
    // all.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connectionsAccepted;
        // The connection is a child of the portal, so it is deleted with the portal at the latest.
        new FakePortalConnection(socket, [this](const RecordedRequest &request) { return respond(request); }, this);
    }
}

FakeReply FakePortal::respond(const RecordedRequest &received)
{
    RecordedRequest request = received;
    // Parts are filled in before logging, so both requests() and requestReceived carry them.
    request.parts = parseMultipartFormData(request.header("Content-Type"), request.body);
    m_requests.append(request);
    Q_EMIT requestReceived(request);
    // The exact target is tried first, so a route with a query wins over the same path without
    // one.
    if (m_routes.contains({request.method, request.rawPath}))
        return takeReply({request.method, request.rawPath});
    if (m_routes.contains({request.method, request.pathWithoutQuery()}))
        return takeReply({request.method, request.pathWithoutQuery()});
    return FakeReply::json(404, R"({"detail":"Not Found"})");
}

FakeReply FakePortal::takeReply(const Route &route)
{
    QList<FakeReply> &queue = m_routes[route];
    // With queue [A, B], the first request takes A and every later request gets B. The queue is
    // never empty, because a route only exists once answer() has appended to it.
    return queue.size() > 1 ? queue.takeFirst() : queue.first();
}
