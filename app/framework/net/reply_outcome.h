#pragma once

#include "http_response.h"

class QNetworkReply;

namespace framework {

// Reads a finished reply into a response, or raises the HttpFailure that describes it.
// `body` is what the caller collected of the answer (empty for a streamed download).
HttpResponse responseOrFailure(QNetworkReply &reply, const QByteArray &body);

} // namespace framework
