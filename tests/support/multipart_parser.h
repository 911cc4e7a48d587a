#pragma once

#include <QByteArray>
#include <QList>

// One part of a multipart/form-data body, as a form field or an uploaded file.
struct MultipartPart
{
    QByteArray name;
    QByteArray fileName; // empty for a plain field
    QByteArray contentType; // empty when the part does not state one
    QByteArray data;
};

// The boundary parameter of a multipart Content-Type header (quotes removed); empty when the
// header is not multipart/form-data or carries no boundary.
QByteArray multipartBoundary(const QByteArray &contentType);

// Splits a multipart/form-data body into its parts. A body that is not multipart/form-data, or is
// cut before its closing boundary, yields the parts that were complete.
QList<MultipartPart> parseMultipartFormData(const QByteArray &contentType, const QByteArray &body);
