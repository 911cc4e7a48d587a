#pragma once

#include "http_request.h"
#include "http_response.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace framework {

struct HttpClientOptions {
    QString baseUrl; // ends with "/"

    // The portal server every data source talks to.
    static HttpClientOptions portal();
};

// One per data source. No time-outs, no default headers; statuses 200-299 succeed and every
// other outcome raises HttpFailure. Redirects are followed only to the same origin, so a bearer
// token never travels to another host. Coroutines keep the client alive while they run.
class HttpClient : public std::enable_shared_from_this<HttpClient> {
public:
    static std::shared_ptr<HttpClient> create(HttpClientOptions options);

    QCoro::Task<HttpResponse> send(HttpRequest request);

    // The answer's body streamed into a temporary file as it arrives.
    QCoro::Task<std::unique_ptr<QTemporaryFile>> download(QString path, HttpHeaders headers);

    QUrl urlFor(const QString &path) const;
    const HttpClientOptions &options() const { return m_options; }

private:
    explicit HttpClient(HttpClientOptions options);
    QNetworkRequest requestFor(const QString &path, const HttpHeaders &headers) const;

    HttpClientOptions m_options;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace framework
