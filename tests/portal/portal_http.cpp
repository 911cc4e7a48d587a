/*
 * Wraps a cpp-httplib client for the tests. Each request method sends through one loopback client,
 * adds a bearer header only for a non-empty token, and folds the result into an HttpAnswer.
 * HttpAnswer parses its body as JSON on demand, and detail and tokenFor pick a single string field
 * out of it, giving empty text when the body or field is missing or of another kind. login posts
 * the credentials as a multipart form, and tokenFor builds on it.
 */
#include "portal_http.h"

#include <boost/json/parse.hpp>
#include <httplib.h>

namespace portal_testing {
namespace {

HttpAnswer answerOf(const httplib::Result &result)
{
    // No result means no answer arrived, for example on a refused connection or a timeout, so the
    // default status of -1 is kept.
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Content-Type")};
}

httplib::Headers bearer(const std::string &token)
{
    // An empty token sends no Authorization header at all, which lets tests call routes
    // anonymously.
    if (token.empty()) return {};
    return {{"Authorization", "Bearer " + token}};
}

} // namespace

boost::json::value HttpAnswer::json() const
{
    // Parsing with an error code instead of exceptions lets a non-JSON body, such as an HTML error
    // page, yield null.
    boost::system::error_code error;
    auto value = boost::json::parse(body, error);
    return error ? boost::json::value() : value;
}

std::string HttpAnswer::detail() const
{
    const auto value = json();
    if (!value.is_object()) return {};
    const auto *detail = value.as_object().if_contains("detail");
    return detail && detail->is_string() ? std::string(detail->as_string()) : std::string();
}

PortalHttp::PortalHttp(int port)
    : client_(std::make_unique<httplib::Client>("127.0.0.1", port))
{
    // Long timeouts mean a slow answer is waited for rather than reported as status -1.
    client_->set_read_timeout(300, 0);
    client_->set_write_timeout(300, 0);
}

PortalHttp::~PortalHttp() = default;

HttpAnswer PortalHttp::get(const std::string &path, const std::string &token)
{
    return answerOf(client_->Get(path, bearer(token)));
}

HttpAnswer PortalHttp::remove(const std::string &path, const std::string &token)
{
    return answerOf(client_->Delete(path, bearer(token)));
}

HttpAnswer PortalHttp::post(const std::string &path, const std::string &body, const std::string &contentType,
                            const std::string &token)
{
    return answerOf(client_->Post(path, bearer(token), body, contentType));
}

HttpAnswer PortalHttp::put(const std::string &path, const std::string &body, const std::string &contentType,
                           const std::string &token)
{
    return answerOf(client_->Put(path, bearer(token), body, contentType));
}

HttpAnswer PortalHttp::postForm(const std::string &path, const std::vector<FormPart> &parts, const std::string &token)
{
    httplib::MultipartFormDataItems items;
    for (const auto &part : parts) items.push_back({part.name, part.content, part.fileName, part.contentType});
    return answerOf(client_->Post(path, bearer(token), items));
}

HttpAnswer PortalHttp::getWithAuthorization(const std::string &path, const std::string &authorization)
{
    return answerOf(client_->Get(path, {{"Authorization", authorization}}));
}

HttpAnswer PortalHttp::login(const std::string &user, const std::string &password)
{
    // Both fields carry no file name or content type, so they go out as ordinary form values
    // rather than files.
    return postForm("/login/corvantes", {{"username", user, "", ""}, {"password", password, "", ""}});
}

std::string PortalHttp::tokenFor(const std::string &user, const std::string &password)
{
    const auto answer = login(user, password).json();
    if (!answer.is_object()) return {};
    const auto *token = answer.as_object().if_contains("token");
    return token && token->is_string() ? std::string(token->as_string()) : std::string();
}

std::vector<FormPart> bundleForm(const std::string &fileName, const std::string &zipBytes)
{
    // The bytes travel as a file part named fileName with a generic binary type.
    return {{"files", zipBytes, fileName, "application/octet-stream"}};
}

} // namespace portal_testing
