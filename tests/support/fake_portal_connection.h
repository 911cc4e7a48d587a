#pragma once

#include "fake_portal_reply.h"
#include "http_request_parser.h"

#include <QObject>

#include <functional>

class QTcpSocket;

// One client connection of the fake portal: reads its requests as they arrive, asks `respond` for
// each answer and writes it (or the fault it carries). Deletes itself when the socket closes.
class FakePortalConnection : public QObject
{
    Q_OBJECT
public:
    using Responder = std::function<FakeReply(const RecordedRequest &)>;

    FakePortalConnection(QTcpSocket *socket, Responder respond, QObject *parent);

private:
    void readArrived();
    void answer(const RecordedRequest &request);
    void send(const FakeReply &reply, const RecordedRequest &request);
    void closeMidBody(const FakeReply &reply);

    QTcpSocket *m_socket;
    Responder m_respond;
    HttpRequestParser m_parser;
    bool m_answering = true; // false once a request hung or the connection is closing
};
