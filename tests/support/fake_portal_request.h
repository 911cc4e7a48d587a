#pragma once

#include "multipart_parser.h"

#include <QByteArray>
#include <QList>
#include <QPair>

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Milliseconds on the monotonic clock QElapsedTimer reads (QElapsedTimer::msecsSinceReference()),
// the clock of RecordedRequest::receivedAtMs.
qint64 steadyNowMs();

// One request as the fake portal received it.
struct RecordedRequest
{
    QByteArray method;
    QByteArray rawPath; // the request target as sent, query included: "/users?limit=10"
    HttpHeaders headers; // in the order sent, names as sent
    QByteArray body; // chunked bodies already joined
    QList<MultipartPart> parts; // filled for multipart/form-data bodies
    qint64 receivedAtMs = 0; // steadyNowMs() when the first byte of the request arrived

    // Value of the first header with this name, compared case-insensitively; empty when absent.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
    // The target without its query: "/users" for "/users?limit=10".
    QByteArray pathWithoutQuery() const;
};
