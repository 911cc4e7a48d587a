#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <boost/json/object.hpp>

#include <variant>

namespace framework {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// A multipart/form-data body: text fields and files streamed from disk.
struct MultipartForm {
    struct TextField {
        QString name;
        QString value;
    };
    struct FileField {
        QString name;
        QString filePath; // read while the body is sent
        QString fileName; // as the server sees it
        QByteArray contentType = "application/octet-stream";
    };
    QList<std::variant<TextField, FileField>> parts;
};

using HttpBody = std::variant<std::monostate, boost::json::object, MultipartForm>;

struct HttpRequest {
    QByteArray method = "GET";
    QString path; // relative to the base URL; values inside it already encoded (pathSegment)
    HttpHeaders headers;
    HttpBody body;
};

} // namespace framework
