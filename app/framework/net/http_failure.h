#pragma once

#include "http_response.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace framework {

enum class HttpFailureKind {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse, // a status outside 200-299; the response is attached
    cancelled,
    connectionError,
    unknown, // for example a connection closed mid-answer or a body that cannot be decoded
};

// A failed exchange, with the response when one arrived.
class HttpFailure : public std::runtime_error {
public:
    HttpFailure(HttpFailureKind kind, const std::string &description, std::optional<HttpResponse> response = {})
        : std::runtime_error(description), m_kind(kind), m_response(std::move(response))
    {
    }

    HttpFailureKind kind() const { return m_kind; }
    const std::optional<HttpResponse> &response() const { return m_response; }
    std::optional<int> statusCode() const
    {
        return m_response ? std::optional(m_response->statusCode) : std::nullopt;
    }

private:
    HttpFailureKind m_kind;
    std::optional<HttpResponse> m_response;
};

} // namespace framework
