/*
 * Chooses the portal base URL from a test override or the build setting.
 */
#include "portal_base_url.h"

namespace framework {

namespace {
QString &testBaseUrl()
{
    static QString url;
    return url;
}
} // namespace

QString portalBaseUrl()
{
    // An empty override counts as unset, so setting "" restores the build value.
    return testBaseUrl().isEmpty() ? QStringLiteral(CORVANTES_PORTAL_URL) : testBaseUrl();
}

void setPortalBaseUrlForTesting(const QString &baseUrl)
{
    testBaseUrl() = baseUrl;
}

} // namespace framework
