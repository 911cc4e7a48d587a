#pragma once

#include "http/route_context.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace portal {

class TokenService;

enum class Access {
    open,     // pictures the client loads without a token
    signedIn, // any valid bearer token
    staff,    // a valid token of the roles "admin" or "interno"
};

struct Route {
    std::string method;
    // Literal segments, with "{}" where a parameter goes: "corvantes/get_ficha/{}".
    std::string pattern;
    Access access;
    std::function<void(RouteContext &)> handler;
};

// Matches the raw request target segment by segment (each decoded once), checks the bearer token
// and role the route asks for, and turns every failure into a JSON answer with "detail".
class Router {
public:
    explicit Router(TokenService &tokens) : tokens_(tokens) {}

    void add(Route route);
    void dispatch(const httplib::Request &request, httplib::Response &response,
                  const httplib::ContentReader *body) const;

private:
    struct CompiledRoute {
        Route route;
        std::vector<std::string> segments;
    };

    void run(const CompiledRoute &route, RouteContext &context) const;
    Caller authenticate(const httplib::Request &request) const;

    TokenService &tokens_;
    std::vector<CompiledRoute> routes_;
};

} // namespace portal
