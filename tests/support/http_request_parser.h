#pragma once

#include "fake_portal_request.h"

#include <functional>
#include <optional>

// Reads HTTP/1.1 requests from a byte stream that arrives in arbitrary pieces: request line,
// headers, and a body framed by Content-Length or `Transfer-Encoding: chunked`. Several requests
// may follow one another on the same stream. Multipart parts are left to the caller.
class HttpRequestParser
{
public:
    struct Callbacks
    {
        // The headers of a request asking `Expect: 100-continue` are in; its body is still to come.
        std::function<void()> continueExpected;
        std::function<void(RecordedRequest)> requestComplete;
    };

    explicit HttpRequestParser(Callbacks callbacks);

    void feed(QByteArrayView data);
    // True once the stream held something that is not HTTP; nothing more is read after it.
    bool failed() const { return m_state == State::failed; }

private:
    enum class State { head, fixedBody, chunkSize, chunkData, chunkDataEnd, trailers, failed };

    bool step();
    bool readHead();
    bool consumeBodyBytes();
    bool readFixedBody();
    bool readChunkSize();
    bool readChunkData();
    bool readChunkDataEnd();
    bool readTrailers();
    bool parseHead(QByteArrayView head);
    void startBody();
    void finishRequest();
    // The next CRLF-terminated line without its CRLF, consumed; nullopt while incomplete.
    std::optional<QByteArray> takeLine();
    QByteArrayView unread() const;

    Callbacks m_callbacks;
    State m_state = State::head;
    QByteArray m_buffer;
    qsizetype m_position = 0; // first unread byte of m_buffer
    qsizetype m_headSearchFrom = 0; // where to resume looking for the end of the head
    qint64 m_remaining = 0; // of the fixed body or of the current chunk
    RecordedRequest m_request;
};
