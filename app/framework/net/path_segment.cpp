#include "path_segment.h"

#include <QUrl>

namespace framework {

QString pathSegment(const QString &value)
{
    const QByteArray encoded = QUrl::toPercentEncoding(value);
    const bool onlyDots = !encoded.isEmpty() && encoded.count('.') == encoded.size();
    if (onlyDots)
        return QStringLiteral("%2E").repeated(encoded.size());
    return QString::fromLatin1(encoded);
}

QString joinUrl(const QString &baseUrl, const QString &path)
{
    const QString joined = baseUrl + path;
    const qsizetype schemeEnd = joined.indexOf(QStringLiteral("://"));
    const qsizetype pathStart = schemeEnd < 0 ? 0 : schemeEnd + 3;
    qsizetype queryStart = joined.indexOf(QLatin1Char('?'), pathStart);
    if (queryStart < 0)
        queryStart = joined.size();

    QString collapsed = joined.mid(pathStart, queryStart - pathStart);
    while (collapsed.contains(QStringLiteral("//")))
        collapsed.replace(QStringLiteral("//"), QStringLiteral("/"));
    return joined.left(pathStart) + collapsed + joined.mid(queryStart);
}

} // namespace framework
