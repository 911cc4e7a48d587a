#pragma once

#include <cstdint>
#include <string>

namespace portal {

// The account behind the bearer token of a request.
struct Caller {
    std::int64_t id = 0;
    std::string role;
    std::string rfc;

    // Staff may upload bundles, delete flyers and administer accounts.
    bool isStaff() const { return role == "admin" || role == "interno"; }
};

} // namespace portal
