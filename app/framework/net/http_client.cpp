/*
 * Runs HTTP exchanges as coroutines against a base URL. A request's path is checked and joined to
 * the base URL, its body sent as JSON, multipart or nothing, and the finished reply handed to
 * responseOrFailure, which returns the response or throws. Downloads stream the body into a
 * temporary file instead and check its completeness afterwards. Every coroutine holds a shared
 * reference to the client, so the network manager outlives its replies.
 */
#include "http_client.h"

#include "http_failure.h"
#include "path_segment.h"
#include "portal_base_url.h"
#include "reply_outcome.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>

#include <boost/json/serialize.hpp>

namespace framework {

namespace {

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};
// Replies are released with deleteLater: a coroutine resumes inside the reply's finished().
using ReplyPtr = std::unique_ptr<QNetworkReply, DeleteLater>;

// The unique_ptr frees the multipart, and with it any files already opened, if a later file cannot
// be opened; release() hands ownership to the caller only once every part is appended.
QHttpMultiPart *buildMultipart(const MultipartForm &form)
{
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (const auto &field : form.parts) {
        QHttpPart part;
        if (const auto *text = std::get_if<MultipartForm::TextField>(&field)) {
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"").arg(text->name));
            part.setBody(text->value.toUtf8());
        } else {
            const auto &file = std::get<MultipartForm::FileField>(field);
            // Parented to the multipart, so the file is closed and deleted together with it.
            auto *device = new QFile(file.filePath, multipart.get());
            // Opened before the post: the length comes from the file system and the bytes are
            // read while the body is sent.
            if (!device->open(QIODevice::ReadOnly))
                throw std::runtime_error("No se pudo leer el archivo " + file.filePath.toStdString() + ": "
                                         + device->errorString().toStdString());
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(file.name, file.fileName));
            part.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType);
            part.setBodyDevice(device);
        }
        multipart->append(part);
    }
    return multipart.release();
}

} // namespace

HttpClientOptions HttpClientOptions::portal()
{
    return {.baseUrl = portalBaseUrl()};
}

std::shared_ptr<HttpClient> HttpClient::create(HttpClientOptions options)
{
    // The constructor is private, so make_shared cannot reach it; shared ownership is needed
    // because send and download call shared_from_this.
    return std::shared_ptr<HttpClient>(new HttpClient(std::move(options)));
}

HttpClient::HttpClient(HttpClientOptions options)
    : m_options(std::move(options)), m_network(std::make_unique<QNetworkAccessManager>())
{
    m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // Zero turns the manager's transfer time-out off; requestFor sets the same on each request.
    m_network->setTransferTimeout(0);
}

QUrl HttpClient::urlFor(const QString &path) const
{
    // Checked before joining, so no path can climb above the base URL's path.
    if (hasDotSegment(path))
        throw std::invalid_argument("La ruta " + path.toStdString() + " no nombra un recurso");
    // StrictMode takes the path as already encoded; a malformed escape gives an invalid URL rather
    // than a repaired one.
    return QUrl::fromEncoded(joinUrl(m_options.baseUrl, path).toUtf8(), QUrl::StrictMode);
}

QNetworkRequest HttpClient::requestFor(const QString &path, const HttpHeaders &headers) const
{
    QNetworkRequest request(urlFor(path));
    request.setTransferTimeout(0);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request)
{
    // Keeps the client, and so the network manager, alive until the coroutine ends, even if the
    // caller drops its pointer.
    auto self = shared_from_this();
    QNetworkRequest networkRequest = requestFor(request.path, request.headers);

    ReplyPtr reply;
    if (const auto *json = std::get_if<boost::json::object>(&request.body)) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        const std::string text = boost::json::serialize(*json);
        reply.reset(m_network->sendCustomRequest(networkRequest, request.method,
                                                 QByteArray(text.data(), static_cast<qsizetype>(text.size()))));
    } else if (const auto *form = std::get_if<MultipartForm>(&request.body)) {
        QHttpMultiPart *multipart = buildMultipart(*form);
        reply.reset(m_network->sendCustomRequest(networkRequest, request.method, multipart));
        // Reparented after the send so the multipart and its files live until the reply itself is
        // released.
        multipart->setParent(reply.get());
    } else {
        reply.reset(m_network->sendCustomRequest(networkRequest, request.method));
    }

    co_await qCoro(reply.get()).waitForFinished();
    // The body is read only after finished; any transport error or non-2xx status throws
    // HttpFailure here.
    co_return responseOrFailure(*reply, reply->readAll());
}

QCoro::Task<std::unique_ptr<QTemporaryFile>> HttpClient::download(QString path, HttpHeaders headers)
{
    auto self = shared_from_this();
    // Opened before the request goes out, so a file failure costs no network exchange.
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open())
        throw std::runtime_error("No se pudo crear un archivo temporal: " + file->errorString().toStdString());

    ReplyPtr reply(m_network->get(requestFor(path, headers)));
    bool writeFailed = false;
    // Once a write falls short, later chunks are still read, emptying the reply's buffer, but no
    // longer written.
    auto drain = [&reply, &file, &writeFailed] {
        const QByteArray chunk = reply->readAll();
        if (!writeFailed && file->write(chunk) != chunk.size())
            writeFailed = true;
    };
    const auto streaming = QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), drain);
    co_await qCoro(reply.get()).waitForFinished();
    // Disconnected before the locals the lambda captures by reference can go out of scope.
    QObject::disconnect(streaming);

    const bool success = reply->error() == QNetworkReply::NoError;
    if (!success) {
        // The body of a failed answer is small and belongs to the failure.
        file->seek(0);
        // Already streamed bytes plus the unread rest form the error body; for any reply error
        // responseOrFailure throws, so this call never returns normally.
        responseOrFailure(*reply, file->readAll() + reply->readAll());
    }
    // Collects bytes that arrived after the last readyRead; the empty-body call then only checks
    // the status, decoding nothing.
    drain();
    responseOrFailure(*reply, {});

    if (writeFailed || !file->flush())
        throw std::runtime_error("No se pudo escribir el archivo temporal: " + file->errorString().toStdString());
    const QVariant expected = reply->header(QNetworkRequest::ContentLengthHeader);
    // A file shorter than the announced Content-Length means the answer was cut off; without the
    // header this check is skipped.
    if (expected.isValid() && file->size() < expected.toLongLong())
        throw HttpFailure(HttpFailureKind::unknown, "La descarga terminó antes de tiempo");
    // Rewound so the caller reads from the beginning.
    file->seek(0);
    co_return file;
}

} // namespace framework
