/*
 * Splits the request target into path segments, finds the first registered route whose pattern
 * fits them and whose method agrees, then checks the caller against the route's access level and
 * runs its handler. Patterns are split once when added and kept beside the route, and dispatch
 * compares them with the segments from splitTargetPath, collecting each "{}" segment as a
 * parameter in order. Every failure becomes a detail answer: 400 for an unreadable target, 404 or
 * 405 when nothing fits, the status an HttpError carries, or 500 for any other exception raised
 * while authenticating or handling.
 */
#include "http/router.h"

#include "auth/token_service.h"
#include "http/http_error.h"
#include "http/path_segments.h"
#include "http/replies.h"

#include <httplib.h>

#include <cstdio>
#include <optional>

namespace portal {
namespace {

constexpr std::string_view parameterMark = "{}";

// Splits on every slash and keeps empty pieces, so "a//b" gives "a", "", "b" and a trailing slash
// adds an empty last segment; "corvantes/get_ficha/{}" gives three segments.
std::vector<std::string> splitPattern(const std::string &pattern)
{
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const auto slash = pattern.find('/', start);
        segments.push_back(pattern.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) return segments;
        start = slash + 1;
    }
}

std::optional<std::vector<std::string>> match(const std::vector<std::string> &pattern,
                                              const std::vector<std::string> &segments)
{
    // Segment counts must agree, so a pattern never matches a longer or shorter path:
    // "get_ficha/{}" fails against "get_ficha/a/b".
    if (pattern.size() != segments.size()) return std::nullopt;
    std::vector<std::string> parameters;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == parameterMark) {
            // An empty parameter, as in a target ending in a slash, is no match rather than an
            // empty string handed to the handler.
            if (segments[i].empty()) return std::nullopt;
            parameters.push_back(segments[i]);
        } else if (pattern[i] != segments[i]) {
            return std::nullopt;
        }
    }
    return parameters;
}

} // namespace

void Router::add(Route route)
{
    auto segments = splitPattern(route.pattern);
    routes_.push_back({std::move(route), std::move(segments)});
}

void Router::dispatch(const httplib::Request &request, httplib::Response &response,
                      const httplib::ContentReader *body) const
{
    const auto segments = splitTargetPath(request.target);
    if (!segments) {
        replyDetail(response, 400, "Ruta mal formada");
        return;
    }
    // Records that some route fits the path, so a wrong method answers 405 instead of 404: DELETE
    // on "corvantes/get_ficha/x" fits only a GET route and ends with 405.
    bool pathKnown = false;
    for (const auto &route : routes_) {
        auto parameters = match(route.segments, *segments);
        if (!parameters) continue;
        pathKnown = true;
        // A path match with the wrong method keeps searching, so a later route with the same
        // pattern and another method can still win; routes are tried in the order they were added.
        if (route.route.method != request.method) continue;
        RouteContext context{request, response, body, std::move(*parameters), {}};
        run(route, context);
        return;
    }
    if (pathKnown)
        replyDetail(response, 405, "Metodo no permitido");
    else
        replyDetail(response, 404, "Ruta no encontrada");
}

void Router::run(const CompiledRoute &route, RouteContext &context) const
{
    try {
        // Open routes keep the default caller; every other level must pass authenticate, whose
        // HttpError is caught below and answered with 401.
        if (route.route.access != Access::open) context.caller = authenticate(context.request);
        if (route.route.access == Access::staff && !context.caller.isStaff())
            throw HttpError(403, "No tienes permisos para realizar esta accion");
        route.route.handler(context);
    } catch (const HttpError &error) {
        replyDetail(context.response, error.status, error.what());
    } catch (const std::exception &error) {
        // Logs the route pattern rather than the target, so parameter values stay out of the log,
        // while the client sees only a generic 500.
        std::fprintf(stderr, "error: %s %s: %s\n", context.request.method.c_str(), route.route.pattern.c_str(),
                     error.what());
        replyDetail(context.response, 500, "Error interno del servidor");
    }
}

Caller Router::authenticate(const httplib::Request &request) const
{
    constexpr std::string_view scheme = "Bearer ";
    const auto header = request.get_header_value("Authorization");
    // The header must hold "Bearer " followed by at least one character; "Bearer " alone or any
    // other scheme is refused.
    if (header.size() <= scheme.size() || header.compare(0, scheme.size(), scheme) != 0)
        throw HttpError(401, "No estas autenticado, falta el token de acceso");
    const auto lookup = tokens_.lookup(header.substr(scheme.size()));
    switch (lookup.check) {
    case TokenCheck::valid: return lookup.caller;
    case TokenCheck::expired: throw HttpError(401, "Tu sesion ha expirado, inicia sesion de nuevo");
    case TokenCheck::unknown: break;
    }
    throw HttpError(401, "Token invalido, inicia sesion de nuevo");
}

} // namespace portal
