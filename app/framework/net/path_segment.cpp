/*
 * Helpers that keep request paths to the route they name: escaping values as single segments,
 * detecting dot segments and joining a path onto the base URL.
 */
#include "path_segment.h"

#include <QUrl>

#include <algorithm>

namespace framework {

QString pathSegment(const QString &value)
{
    // With no exclusions only letters, digits and -._~ stay unescaped; the result is ASCII, so
    // fromLatin1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool hasDotSegment(const QString &path)
{
    // The query is cut off first, so a ".." inside a query value is no segment.
    const QString withoutQuery = path.left(path.indexOf(QLatin1Char('?')) < 0 ? path.size() : path.indexOf(QLatin1Char('?')));
    const auto segments = withoutQuery.split(QLatin1Char('/'));
    return std::any_of(segments.begin(), segments.end(), [](const QString &segment) {
        // Decoded so that %2e%2E also counts as "..".
        const QString decoded = QUrl::fromPercentEncoding(segment.toLatin1());
        return decoded == QLatin1String(".") || decoded == QLatin1String("..");
    });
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
