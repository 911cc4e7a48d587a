/*
 * Turns a finished network reply into an HttpResponse or an HttpFailure. Transport errors are
 * mapped to failure kinds, a status outside 200-299 becomes a badResponse failure carrying the
 * decoded body, and a successful body is decoded by its content type: empty gives null, JSON is
 * parsed, anything else stays a JSON string.
 */
#include "reply_outcome.h"

#include "http_failure.h"

#include <QNetworkReply>

#include <boost/json/parse.hpp>

namespace framework {

namespace {

bool isJsonContentType(const QByteArray &contentType)
{
    // Parameters after ";" are dropped and case ignored, so "Application/JSON; charset=utf-8" and
    // "application/problem+json" both count.
    const QByteArray mime = contentType.split(';').first().trimmed().toLower();
    return mime == "application/json" || mime.endsWith("+json");
}

HttpFailureKind transportFailureKind(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return HttpFailureKind::connectionError;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return HttpFailureKind::receiveTimeout;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailureKind::badCertificate;
    case QNetworkReply::OperationCanceledError:
        return HttpFailureKind::cancelled;
    default:
        // Every Qt error not listed above, including the protocol and content codes, becomes
        // unknown.
        return HttpFailureKind::unknown;
    }
}

boost::json::value decodeBody(const QNetworkReply &reply, const QByteArray &body)
{
    // An empty body is null whatever its content type.
    if (body.isEmpty())
        return nullptr;
    if (!isJsonContentType(reply.header(QNetworkRequest::ContentTypeHeader).toByteArray()))
        return boost::json::string(body.constData(), static_cast<std::size_t>(body.size()));
    boost::system::error_code error;
    auto value = boost::json::parse(std::string_view(body.constData(), static_cast<std::size_t>(body.size())), error);
    // A body labelled JSON that does not parse is a failure of the exchange, not text.
    if (error)
        throw HttpFailure(HttpFailureKind::unknown, "La respuesta del servidor no es JSON válido: " + error.message());
    return value;
}

} // namespace

HttpResponse responseOrFailure(QNetworkReply &reply, const QByteArray &body)
{
    const QVariant statusAttribute = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto error = reply.error();
    // Once a status outside 200-299 arrived, Qt's error code only restates it; the network-layer
    // codes (below 100) are failures of the exchange itself, also after the status line.
    const int status = statusAttribute.toInt();
    const bool answeredWithFailureStatus = statusAttribute.isValid() && (status < 200 || status > 299);
    const bool networkLayerError = error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;

    // Example: a 404 sets ContentNotFoundError with status 404 and passes on to the badResponse
    // below; a RemoteHostClosedError after a 500 status line is raised here, of kind unknown.
    if (error != QNetworkReply::NoError && (!answeredWithFailureStatus || networkLayerError))
        throw HttpFailure(transportFailureKind(error), reply.errorString().toStdString());

    HttpResponse response{.statusCode = statusAttribute.toInt(), .headers = reply.rawHeaderPairs(), .data = nullptr};
    const bool success = response.statusCode >= 200 && response.statusCode <= 299;
    if (!success) {
        try {
            // An error body labelled JSON that fails to parse keeps its raw text, so the
            // badResponse still carries the server's answer.
            response.data = decodeBody(reply, body);
        } catch (const HttpFailure &) {
            response.data = boost::json::string(body.constData(), static_cast<std::size_t>(body.size()));
        }
        throw HttpFailure(HttpFailureKind::badResponse,
                          "El servidor respondió con el estado " + std::to_string(response.statusCode),
                          std::move(response));
    }
    // On success a malformed JSON body throws the unknown-kind failure from decodeBody.
    response.data = decodeBody(reply, body);
    return response;
}

} // namespace framework
