#pragma once

#include "fake_portal_request.h"

// How an answer goes wrong on the wire. A refused connection is not one of them: it is a state of
// the whole server (FakePortal::closeListener(), FakePortal::refusedUrl()).
enum class Fault {
    none,
    closeMidBody, // headers promise the whole body; half of it is sent, then the connection closes
    hang, // the request is read and never answered
    notJson, // the status as given, labelled application/json, with an HTML body
};

// A canned answer: status, headers (Content-Length is added when sent) and body.
struct FakeReply
{
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    Fault fault = Fault::none;

    static FakeReply json(int status, QByteArray jsonText);
    static FakeReply text(int status, QByteArray body);
    static FakeReply bytes(int status, QByteArray body);
    // The answer `fault` spoils: a JSON 200 whose body is long enough to be cut in half.
    static FakeReply failing(Fault fault);
};

// Status line and headers of `reply`, declaring `contentLength` body bytes; `closing` adds
// `Connection: close`.
QByteArray responseHead(const FakeReply &reply, qint64 contentLength, bool closing);
