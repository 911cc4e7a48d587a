/*
 * Provides the monotonic timestamp used for receivedAtMs, and the lookups on a recorded request.
 * Header names are compared case-insensitively and the first match wins.
 */
#include "fake_portal_request.h"

#include <QElapsedTimer>

#include <algorithm>

qint64 steadyNowMs()
{
    // A timer started just now reads the monotonic clock itself, so values from different calls
    // can be subtracted.
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

namespace {
auto namedHeader(const HttpHeaders &headers, QByteArrayView name)
{
    return std::find_if(headers.cbegin(), headers.cend(), [name](const auto &header) {
        return QByteArrayView(header.first).compare(name, Qt::CaseInsensitive) == 0;
    });
}
} // namespace

QByteArray RecordedRequest::header(QByteArrayView name) const
{
    const auto found = namedHeader(headers, name);
    return found == headers.cend() ? QByteArray() : found->second;
}

bool RecordedRequest::hasHeader(QByteArrayView name) const
{
    return namedHeader(headers, name) != headers.cend();
}

QByteArray RecordedRequest::pathWithoutQuery() const
{
    const qsizetype question = rawPath.indexOf('?');
    // "/users?limit=10" gives "/users"; a target with no '?' is returned whole.
    return question < 0 ? rawPath : rawPath.left(question);
}
