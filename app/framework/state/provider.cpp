/*
 * Hands out unique definition ids. The counter is atomic, so providers defined on any thread get
 * distinct ids.
 */
#include "provider.h"

#include <atomic>

namespace framework {

std::uint64_t newProviderDefinitionId()
{
    static std::atomic<std::uint64_t> lastId{0};
    return ++lastId;
}

} // namespace framework
