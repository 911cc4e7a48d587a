#pragma once

#include <boost/json/value.hpp>

#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Client;
}

namespace portal_testing {

struct HttpAnswer {
    int status = -1; // -1 when no answer arrived
    std::string body;
    std::string contentType;

    // The body as JSON; null when it is not JSON.
    boost::json::value json() const;
    // The "detail" text of a failure answer; empty when there is none.
    std::string detail() const;
};

struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;
    std::string contentType;
};

// A plain HTTP/1.1 client for one portal; the token, when given, goes out as "Bearer <token>".
// Paths are sent exactly as given, so tests choose their own escaping.
class PortalHttp {
public:
    explicit PortalHttp(int port);
    ~PortalHttp();

    HttpAnswer get(const std::string &path, const std::string &token = {});
    HttpAnswer remove(const std::string &path, const std::string &token = {});
    HttpAnswer post(const std::string &path, const std::string &body, const std::string &contentType,
                    const std::string &token = {});
    HttpAnswer put(const std::string &path, const std::string &body, const std::string &contentType,
                   const std::string &token = {});
    HttpAnswer postForm(const std::string &path, const std::vector<FormPart> &parts, const std::string &token = {});
    // Sends a header of our own instead of the bearer one.
    HttpAnswer getWithAuthorization(const std::string &path, const std::string &authorization);

    HttpAnswer login(const std::string &user, const std::string &password);
    // The token of a successful login; empty when the login failed.
    std::string tokenFor(const std::string &user, const std::string &password);

private:
    std::unique_ptr<httplib::Client> client_;
};

// A ZIP upload of the bundle under the part name "files", as the client sends it.
std::vector<FormPart> bundleForm(const std::string &fileName, const std::string &zipBytes);

} // namespace portal_testing
