#pragma once

#include <stdexcept>
#include <string>

namespace portal {

// A failure the client is told about: its status and the Spanish "detail" text of the answer.
struct HttpError : std::runtime_error {
    HttpError(int status, const std::string &detail) : std::runtime_error(detail), status(status) {}
    int status;
};

} // namespace portal
