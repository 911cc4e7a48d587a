/*
 * Splits a multipart/form-data request body into its named parts. parseMultipartFormData gets the
 * boundary through multipartBoundary, then walks from one delimiter to the next. It hands each
 * part's header block and raw bytes to partFromHeadersAndData, which reads the Content-Disposition
 * parameters through headerParameter and its quote-aware splitParameters.
 */
#include "multipart_parser.h"

#include <QByteArrayView>

namespace {

// Splits a header value at the semicolons that are outside quotes.
QList<QByteArray> splitParameters(QByteArrayView header)
{
    // Starts with one empty piece, so the text before the first semicolon (the media type) becomes
    // piece 0. The quote characters are kept. For `form-data; name="file"; filename="foto; 2.png"`
    // the pieces are `form-data`, ` name="file"` and ` filename="foto; 2.png"`.
    QList<QByteArray> pieces(1);
    bool quoted = false;
    for (const char c : header) {
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted)
            pieces.append(QByteArray());
        else
            pieces.last().append(c);
    }
    return pieces;
}

// Value of `parameter` in a header such as `form-data; name="a"; filename="b.png"`.
QByteArray headerParameter(QByteArrayView header, QByteArrayView parameter)
{
    const QList<QByteArray> pieces = splitParameters(header);
    // Piece 0 is the type and is skipped. The first piece whose trimmed name matches wins, and one
    // pair of enclosing quotes is stripped from its value.
    for (const QByteArray &piece : pieces.mid(1)) {
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0 || piece.left(equals).trimmed().compare(parameter, Qt::CaseInsensitive) != 0)
            continue;
        QByteArray value = piece.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

MultipartPart partFromHeadersAndData(QByteArrayView headers, QByteArray data)
{
    MultipartPart part;
    part.data = std::move(data);
    // Each line keeps its CR after the split on LF, and trimmed() drops it. A header that appears
    // again later overwrites the earlier value.
    for (const QByteArray &line : headers.toByteArray().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.compare("Content-Disposition", Qt::CaseInsensitive) == 0) {
            part.name = headerParameter(value, "name");
            part.fileName = headerParameter(value, "filename");
        } else if (name.compare("Content-Type", Qt::CaseInsensitive) == 0) {
            part.contentType = value;
        }
    }
    return part;
}

} // namespace

QByteArray multipartBoundary(const QByteArray &contentType)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return {};
    return headerParameter(contentType, "boundary");
}

QList<MultipartPart> parseMultipartFormData(const QByteArray &contentType, const QByteArray &body)
{
    const QByteArray boundary = multipartBoundary(contentType);
    if (boundary.isEmpty())
        return {};
    // Every part after the first is introduced by CRLF, so the delimiter carries it; the data of a
    // part is everything up to the next delimiter.
    const QByteArray delimiter = "\r\n--" + boundary;
    QList<MultipartPart> parts;
    // This is the start when the body opens with the boundary. For boundary `B`, `--B` fills
    // positions 0 to 2, so cursor 3 points at the CRLF that ends that line.
    qsizetype cursor = boundary.size() + 2;
    if (!body.startsWith("--" + boundary)) {
        const qsizetype first = body.indexOf(delimiter); // after a preamble
        if (first < 0)
            return {};
        cursor = first + delimiter.size();
    }
    // A delimiter followed by `--` is the closing one. For `--B\r\nH: v\r\n\r\nxy\r\n--B--`, the
    // headers are `H: v`, the data is `xy`, and the cursor then lands on the final `--`.
    while (cursor < body.size() && !QByteArrayView(body).sliced(cursor).startsWith("--")) {
        const qsizetype headersStart = cursor + 2; // past the CRLF that ends the delimiter line
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", headersStart);
        // If the end of the headers or the next delimiter is missing, the body was cut short, and
        // the parts already read are returned.
        if (headersEnd < 0)
            break;
        const qsizetype dataStart = headersEnd + 4;
        const qsizetype next = body.indexOf(delimiter, dataStart);
        if (next < 0)
            break;
        parts.append(partFromHeadersAndData(QByteArrayView(body).sliced(headersStart, headersEnd - headersStart),
                                            body.sliced(dataStart, next - dataStart)));
        cursor = next + delimiter.size();
    }
    return parts;
}
