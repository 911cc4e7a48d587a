#pragma once

#include "http_request.h"

#include <QString>

#include <optional>

namespace framework {

// The Authorization header of an authenticated call. Without a stored token the header still
// goes out, carrying the text null, and the server answers as it does to any bad token.
inline HttpHeaders bearer(const std::optional<QString> &token)
{
    return {{QByteArrayLiteral("Authorization"), "Bearer " + (token ? token->toUtf8() : QByteArrayLiteral("null"))}};
}

} // namespace framework
