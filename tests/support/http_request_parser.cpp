/*
 * Parses HTTP/1.1 requests incrementally. feed() appends bytes and calls step() until it can make
 * no more progress. step() moves through the states head → fixedBody, or head →
 * chunkSize/chunkData/chunkDataEnd → trailers, and finishRequest() returns to head, so requests
 * pipelined on one stream come out in order. m_position marks the bytes already consumed in
 * m_buffer, and m_headSearchFrom keeps a partial head from being scanned again. The failed state
 * is final.
 */
#include "http_request_parser.h"

namespace {

constexpr QByteArrayView lineEnd = "\r\n";
constexpr QByteArrayView headEnd = "\r\n\r\n";
// Kept unread bytes are moved to the front once this many have been consumed, so a long stream
// costs linear time.
constexpr qsizetype compactThreshold = 64 * 1024;

// The text is trimmed and parsed in the given base, and negative or non-numeric input is rejected:
// " 1a " in base 16 gives 26, while "-5" gives nothing.
std::optional<qint64> parseLength(QByteArrayView text, int base)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, base);
    return ok && value >= 0 ? std::optional(value) : std::nullopt;
}

} // namespace

HttpRequestParser::HttpRequestParser(Callbacks callbacks)
    : m_callbacks(std::move(callbacks))
{
}

void HttpRequestParser::feed(QByteArrayView data)
{
    if (failed())
        return;
    m_buffer.append(data);
    // Repeats until a step makes no progress, so one chunk of data can complete several requests.
    while (step()) {
    }
    // The consumed prefix is dropped once everything is read, or once 64 KiB have been consumed.
    // m_headSearchFrom is shifted by the same amount so it keeps pointing at the same byte.
    if (m_position >= compactThreshold || m_position == m_buffer.size()) {
        m_buffer.remove(0, m_position);
        m_headSearchFrom -= m_position;
        m_position = 0;
    }
}

QByteArrayView HttpRequestParser::unread() const
{
    return QByteArrayView(m_buffer).sliced(m_position);
}

// Advances by one piece of the request; false when more input is needed or the stream failed.
bool HttpRequestParser::step()
{
    switch (m_state) {
    case State::head: return readHead();
    case State::fixedBody: return readFixedBody();
    case State::chunkSize: return readChunkSize();
    case State::chunkData: return readChunkData();
    case State::chunkDataEnd: return readChunkDataEnd();
    case State::trailers: return readTrailers();
    case State::failed: return false;
    }
    return false;
}

bool HttpRequestParser::readHead()
{
    // Nothing is left unread, so the next request must not be timestamped before its first byte
    // arrives.
    if (m_position == m_buffer.size())
        return false;
    // The timestamp is set only once per request, because finishRequest() resets it to zero.
    if (m_request.receivedAtMs == 0)
        m_request.receivedAtMs = steadyNowMs();
    const qsizetype end = m_buffer.indexOf(headEnd, std::max(m_position, m_headSearchFrom));
    if (end < 0) {
        // The search backs off three bytes, so a terminator split across two feeds (for example
        // "\r\n\r" and then "\n") is still found.
        m_headSearchFrom = std::max(m_position, m_buffer.size() - (headEnd.size() - 1));
        return false;
    }
    const QByteArrayView head = QByteArrayView(m_buffer).sliced(m_position, end - m_position);
    m_position = end + headEnd.size();
    m_headSearchFrom = m_position;
    if (!parseHead(head)) {
        m_state = State::failed;
        return false;
    }
    startBody();
    return true;
}

bool HttpRequestParser::parseHead(QByteArrayView head)
{
    // Splitting on '\n' leaves a '\r' at the end of each line, and the trim calls below remove it.
    const QList<QByteArray> lines = head.toByteArray().split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    // The request line needs exactly three parts separated by single spaces, as in "GET /a
    // HTTP/1.1".
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || requestLine[1].isEmpty()
        || !requestLine[2].startsWith("HTTP/1."))
        return false;
    m_request.method = requestLine[0];
    m_request.rawPath = requestLine[1];
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        // A header line that has no colon, or that starts with one, fails the whole stream.
        if (colon <= 0)
            return false;
        m_request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return true;
}

void HttpRequestParser::startBody()
{
    // Chunked encoding wins over Content-Length: when both are present, the length is ignored.
    const bool chunked = m_request.header("Transfer-Encoding").toLower().contains("chunked");
    qint64 length = 0;
    if (!chunked && m_request.hasHeader("Content-Length")) {
        const std::optional<qint64> declared = parseLength(m_request.header("Content-Length"), 10);
        if (!declared) {
            m_state = State::failed;
            return;
        }
        length = *declared;
    }
    // With no chunking and a length of 0 or none at all, the request is complete right after its
    // head.
    const bool bodyFollows = chunked || length > 0;
    // "100 Continue" is only sent when a body is actually expected.
    if (bodyFollows && m_request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0)
        m_callbacks.continueExpected();
    if (chunked) {
        m_state = State::chunkSize;
    } else if (bodyFollows) {
        m_remaining = length;
        m_request.body.reserve(length);
        m_state = State::fixedBody;
    } else {
        finishRequest();
    }
}

// Moves what has arrived of the current fixed body or chunk into the body; false if nothing had.
bool HttpRequestParser::consumeBodyBytes()
{
    // Takes what has arrived, up to what is still owed: with 10 bytes remaining and 4 unread, 4
    // are appended and 6 remain.
    const qsizetype available = std::min<qint64>(m_remaining, unread().size());
    m_request.body.append(unread().first(available));
    m_position += available;
    m_remaining -= available;
    return available > 0;
}

bool HttpRequestParser::readFixedBody()
{
    if (!consumeBodyBytes())
        return false;
    // Returns true after completing, so the loop goes on to a request that may follow in the
    // buffer.
    if (m_remaining == 0)
        finishRequest();
    return true;
}

bool HttpRequestParser::readChunkSize()
{
    const std::optional<QByteArray> line = takeLine();
    if (!line)
        return false;
    // Chunk extensions after ';' are ignored: "1a;x=y" declares a 26-byte chunk.
    const qsizetype extension = line->indexOf(';');
    const std::optional<qint64> size = parseLength(extension < 0 ? *line : line->left(extension), 16);
    if (!size) {
        m_state = State::failed;
        return false;
    }
    m_remaining = *size;
    // A zero-size chunk ends the data, and the trailers follow.
    m_state = *size == 0 ? State::trailers : State::chunkData;
    return true;
}

bool HttpRequestParser::readChunkData()
{
    if (!consumeBodyBytes())
        return false;
    if (m_remaining == 0)
        m_state = State::chunkDataEnd;
    return true;
}

bool HttpRequestParser::readChunkDataEnd()
{
    const std::optional<QByteArray> line = takeLine();
    if (!line)
        return false;
    // Chunk data must be followed directly by its CRLF, which shows up here as an empty line.
    if (!line->isEmpty()) {
        m_state = State::failed;
        return false;
    }
    m_state = State::chunkSize;
    return true;
}

bool HttpRequestParser::readTrailers()
{
    const std::optional<QByteArray> line = takeLine();
    if (!line)
        return false;
    // Trailer lines are read and thrown away until the empty line, and they are never added to the
    // headers.
    if (line->isEmpty())
        finishRequest();
    return true;
}

std::optional<QByteArray> HttpRequestParser::takeLine()
{
    // The line returned excludes the CRLF, and nothing is consumed until a whole line has arrived.
    const qsizetype end = m_buffer.indexOf(lineEnd, m_position);
    if (end < 0)
        return std::nullopt;
    QByteArray line = m_buffer.sliced(m_position, end - m_position);
    m_position = end + lineEnd.size();
    return line;
}

void HttpRequestParser::finishRequest()
{
    m_state = State::head;
    // The state is reset before the callback, and the exchange hands out the finished request
    // while leaving a blank one, with timestamp 0, for the next.
    m_callbacks.requestComplete(std::exchange(m_request, RecordedRequest()));
}
