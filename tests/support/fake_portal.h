#pragma once

#include "fake_portal_reply.h"
#include "fake_portal_request.h"

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

// A scripted HTTP/1.1 server on 127.0.0.1 for data-source tests. Routes answer with canned
// replies (or faults); every request is logged with its headers, body and multipart parts.
//
//     FakePortal portal;
//     portal.answer("POST", "/login/corvantes", FakeReply::json(200, R"({"token":"t"})"));
//     client.setBaseUrl(portal.baseUrl());
//     ...
//     QCOMPARE(portal.requestsTo("/login/corvantes").first().parts.size(), 2);
class FakePortal : public QObject
{
    Q_OBJECT
public:
    explicit FakePortal(QObject *parent = nullptr);

    // "http://127.0.0.1:<port>/"
    QUrl baseUrl() const;
    // A URL on a local port nothing listens on: connecting to it is refused.
    static QUrl refusedUrl();

    // Queues `reply` for requests with this method whose target is `path`. A path with a query
    // ("/flyers?limit=10&offset=20") matches that exact target; a path without one also matches
    // any query, unless a route names the exact target. Each request takes the next queued reply;
    // the last one stays for every later request. Unmatched requests get 404 {"detail":"Not Found"}.
    void answer(const QByteArray &method, const QString &path, FakeReply reply);
    void answer(const QByteArray &method, const QString &path, Fault fault);

    // Stops listening: new connections to baseUrl() are refused; open ones keep being served.
    void closeListener();

    const QList<RecordedRequest> &requests() const { return m_requests; }
    // Requests whose target is `path`, or whose target without its query is `path`.
    QList<RecordedRequest> requestsTo(const QString &path) const;
    // Connections accepted so far; a client that keeps connections alive opens fewer than it sends requests.
    int connectionsAccepted() const { return m_connectionsAccepted; }

Q_SIGNALS:
    void requestReceived(const RecordedRequest &request);

private:
    using Route = QPair<QByteArray, QByteArray>; // method, target

    void acceptConnections();
    FakeReply respond(const RecordedRequest &request);
    FakeReply takeReply(const Route &route);

    QTcpServer m_server;
    quint16 m_port = 0;
    QHash<Route, QList<FakeReply>> m_routes;
    QList<RecordedRequest> m_requests;
    int m_connectionsAccepted = 0;
};
