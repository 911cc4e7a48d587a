/*
 * Serves one socket. readArrived() feeds the bytes to an HttpRequestParser, whose requestComplete
 * callback calls answer(), which asks the responder for a reply and writes it or acts out its
 * fault. m_answering is shared by all these steps: once it is false, because a request hung,
 * parsing failed or the connection is closing, no further request on this socket gets an answer.
 */
#include "fake_portal_connection.h"

#include <QTcpSocket>

FakePortalConnection::FakePortalConnection(QTcpSocket *socket, Responder respond, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_respond(std::move(respond))
    , m_parser({
          .continueExpected = [this] { m_socket->write("HTTP/1.1 100 Continue\r\n\r\n"); },
          .requestComplete = [this](const RecordedRequest &request) { answer(request); },
      })
{
    // With the connection as its parent, the socket dies with the connection, which itself is
    // deleted once the socket disconnects.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &FakePortalConnection::readArrived);
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Bytes may already be waiting, and no readyRead will fire for them.
    readArrived(); // bytes may have come with the connection
}

void FakePortalConnection::readArrived()
{
    m_parser.feed(m_socket->readAll());
    // The parser ignores all input after a failure, and the flag makes sure only one 400 is sent.
    // Clearing the flag first makes send() close the connection.
    if (m_parser.failed() && m_answering) {
        m_answering = false;
        send(FakeReply::text(400, "Malformed request"), {});
    }
}

void FakePortalConnection::answer(const RecordedRequest &request)
{
    if (!m_answering)
        return; // answers on one connection go in order: none may pass one that was never given
    const FakeReply reply = m_respond(request);
    switch (reply.fault) {
    case Fault::none:
        send(reply, request);
        break;
    case Fault::closeMidBody:
        closeMidBody(reply);
        break;
    case Fault::hang:
        m_answering = false;
        break;
    case Fault::notJson:
        // The status is kept, but the body is HTML labelled as JSON.
        send(FakeReply::json(reply.status, "<html><body>Gateway error</body></html>"), request);
        break;
    }
}

void FakePortalConnection::send(const FakeReply &reply, const RecordedRequest &request)
{
    // The connection closes when the client asked for it, or when answering has already stopped,
    // as in the malformed-request case.
    const bool closing = !m_answering || request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    // For HEAD, Content-Length still gives the full body size, but no body bytes are written.
    const bool withBody = request.method != "HEAD";
    m_socket->write(responseHead(reply, reply.body.size(), closing));
    if (withBody)
        m_socket->write(reply.body);
    if (closing) {
        m_answering = false;
        m_socket->disconnectFromHost();
    }
}

void FakePortalConnection::closeMidBody(const FakeReply &reply)
{
    m_answering = false;
    m_socket->write(responseHead(reply, reply.body.size(), false));
    // Only half the promised body is written: for a 60-byte body the head declares 60 and 30 are
    // sent.
    m_socket->write(reply.body.first(reply.body.size() / 2));
    m_socket->disconnectFromHost();
}
