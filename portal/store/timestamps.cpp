/*
 * Two readings of the system clock: whole seconds since the epoch, and the current UTC time as
 * ISO-8601 text with no zone suffix.
 */
#include "store/timestamps.h"

#include <chrono>
#include <ctime>

namespace portal {

std::int64_t unixNow()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string isoNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

} // namespace portal
