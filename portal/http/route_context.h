#pragma once

#include "auth/caller.h"

#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
class ContentReader;
} // namespace httplib

namespace portal {

// What a route handler gets: the exchange, the decoded path parameters in pattern order, the
// body reader (absent for methods without a body) and the signed-in account, if the route needs one.
struct RouteContext {
    const httplib::Request &request;
    httplib::Response &response;
    const httplib::ContentReader *body;
    std::vector<std::string> parameters;
    Caller caller;
};

} // namespace portal
