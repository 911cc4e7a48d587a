#pragma once

#include <QString>

namespace framework {

// The portal's base URL: the build setting, unless a test pointed it at its own server.
QString portalBaseUrl();
void setPortalBaseUrlForTesting(const QString &baseUrl);

} // namespace framework
