#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <boost/json/value.hpp>

namespace framework {

// An answer as the HTTP layer hands it on: a body with a JSON content type is decoded into
// `data`; any other body stays text (a JSON string holding it); an empty body is null.
struct HttpResponse {
    int statusCode = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    boost::json::value data;
};

} // namespace framework
