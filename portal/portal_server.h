#pragma once

#include "http/router.h"

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace portal {

struct PortalServices;

// The HTTP side: every request goes through the router, every answer is logged in one line
// (method, target, status, size; never headers or bodies, so no token or password), and every
// failure, the server's own ones included, answers JSON with "detail".
class PortalServer {
public:
    explicit PortalServer(PortalServices &services);
    ~PortalServer();

    // Binds the address; yields the port, which is a free one when `port` is 0. Throws on failure.
    int bind(const std::string &address, int port);
    // Serves until `stop` is called from another thread.
    void serve();
    void stop();

private:
    Router router_;
    std::unique_ptr<httplib::Server> server_;
};

} // namespace portal
