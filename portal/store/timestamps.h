#pragma once

#include <cstdint>
#include <string>

namespace portal {

// Seconds since the epoch, the clock of token expiry.
std::int64_t unixNow();
// The current UTC time as "2026-12-17T10:20:00", the form the user dates are sent in.
std::string isoNow();

} // namespace portal
