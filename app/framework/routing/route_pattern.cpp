/*
 * Cuts a location down to its path and matches paths against route patterns segment by segment,
 * collecting ":name" parameters.
 */
#include "route_pattern.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace framework {

QString pathOfLocation(const QString &location)
{
    // The first '?' or '#' ends the path: "/users/7?tab=a#x" gives "/users/7". Without either, the
    // whole location is the path.
    const qsizetype end = location.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    return end < 0 ? location : location.left(end);
}

std::optional<QHash<QString, QString>> matchRoutePattern(const QString &pattern, const QString &path)
{
    const QStringList patternSegments = pattern.split(QLatin1Char('/'));
    const QStringList pathSegments = path.split(QLatin1Char('/'));
    // No segment can span others. "/users/7/" splits into four segments ("", "users", "7", ""), so
    // it does not match "/users/:id", which has three.
    if (patternSegments.size() != pathSegments.size())
        return std::nullopt;
    QHash<QString, QString> parameters;
    for (qsizetype i = 0; i < patternSegments.size(); ++i) {
        const QString &expected = patternSegments[i];
        const QString &actual = pathSegments[i];
        if (expected.startsWith(QLatin1Char(':'))) {
            if (actual.isEmpty())
                return std::nullopt;
            // QHash::insert replaces an existing key, so if the pattern repeats a name, the later
            // segment's value wins.
            parameters.insert(expected.mid(1), QUrl::fromPercentEncoding(actual.toUtf8()));
        } else if (expected != actual) {
            return std::nullopt;
        }
    }
    return parameters;
}

} // namespace framework
