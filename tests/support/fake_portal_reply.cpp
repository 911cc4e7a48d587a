/*
 * Builds the canned replies, each with one Content-Type header, and turns a reply's status and
 * headers into the text of an HTTP/1.1 response head.
 */
#include "fake_portal_reply.h"

namespace {

FakeReply withContentType(int status, QByteArray contentType, QByteArray body)
{
    return {.status = status, .headers = {{"Content-Type", std::move(contentType)}}, .body = std::move(body)};
}

// The reason phrase is informational in HTTP. Codes not listed here get the generic "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 422: return "Unprocessable Entity";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

FakeReply FakeReply::json(int status, QByteArray jsonText)
{
    return withContentType(status, "application/json", std::move(jsonText));
}

FakeReply FakeReply::text(int status, QByteArray body)
{
    return withContentType(status, "text/plain; charset=utf-8", std::move(body));
}

FakeReply FakeReply::bytes(int status, QByteArray body)
{
    return withContentType(status, "application/octet-stream", std::move(body));
}

FakeReply FakeReply::failing(Fault fault)
{
    // The body is not empty, so closeMidBody has bytes to cut. With hang the reply is never sent
    // at all.
    FakeReply reply = json(200, R"({"detail":"this answer is spoilt before it is complete"})");
    reply.fault = fault;
    return reply;
}

QByteArray responseHead(const FakeReply &reply, qint64 contentLength, bool closing)
{
    // For example, json(404, …) with the 22-byte `{"detail":"Not Found"}` body gives "HTTP/1.1 404
    // Not Found", a Content-Type line, "Content-Length: 22" and then the blank line.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    if (closing)
        head += "Connection: close\r\n";
    // The empty line ends the head, and the body follows straight after it.
    return head + "\r\n";
}
