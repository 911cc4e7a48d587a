/*
 * Wires the router into a cpp-httplib server: the route groups register with the router, and each
 * HTTP method reaches Router::dispatch through a catch-all pattern, with a body reader for the
 * methods that carry one. The server runs a pool of worker threads, caps request payloads at the
 * upload limit plus room for multipart framing, and logs one sanitized line per exchange. Errors
 * the library raises on its own and exceptions escaping a handler are rewritten into the same
 * detail answers the router gives. bind must come before serve, which blocks until stop is called
 * from another thread.
 */
#include "portal_server.h"

#include "http/replies.h"
#include "routes/portal_services.h"
#include "routes/routes.h"
#include "store/timestamps.h"

#include <httplib.h>

#include <cstdio>
#include <stdexcept>

namespace portal {
namespace {

constexpr std::size_t workerThreads = 16;
// Multipart framing around one uploaded ZIP.
constexpr std::uint64_t multipartOverhead = 64 * 1024;

// Replaces control characters and DEL with '?', so a target holding a newline cannot split a log
// line in two.
std::string printable(const std::string &text)
{
    std::string clean = text;
    for (auto &c : clean) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return clean;
}

void logExchange(const httplib::Request &request, const httplib::Response &response)
{
    // A streamed or file answer sets content_length_ and leaves body empty, so that length comes
    // first; otherwise the size of the in-memory body is logged.
    const auto size = response.content_length_ ? response.content_length_ : response.body.size();
    std::fprintf(stderr, "%s %s %s %s %d %zu\n", isoNow().c_str(), request.remote_addr.c_str(),
                 request.method.c_str(), printable(request.target).c_str(), response.status, size);
}

// Texts for statuses the library produces before any route runs, such as 413 from the payload
// limit or 414 for an overlong target.
const char *detailForStatus(int status)
{
    switch (status) {
    case 400: return "Peticion mal formada";
    case 404: return "Ruta no encontrada";
    case 405: return "Metodo no permitido";
    case 413: return "El cuerpo de la peticion es demasiado grande";
    case 414: return "La ruta es demasiado larga";
    default: return "Error en la peticion";
    }
}

} // namespace

PortalServer::PortalServer(PortalServices &services)
    : router_(services.tokens)
    , server_(std::make_unique<httplib::Server>())
{
    addLoginRoutes(router_, services);
    addCatalogueRoutes(router_, services);
    addInvoiceRoutes(router_, services);
    addUploadRoutes(router_, services);
    addUsersRoutes(router_, services);

    auto &server = *server_;
    server.new_task_queue = [] { return new httplib::ThreadPool(workerThreads); };
    server.set_keep_alive_max_count(100000);
    // Headers and body leave in separate writes; without this, delayed ACKs stall every answer.
    server.set_tcp_nodelay(true);
    // Admits the largest allowed ZIP plus 65536 bytes of multipart framing; a larger payload is
    // refused by the library before routing, and the error handler gives it a 413 detail.
    server.set_payload_max_length(services.limits.maxUploadBytes + multipartOverhead);
    server.set_logger(logExchange);

    const auto plain = [this](const httplib::Request &request, httplib::Response &response) {
        router_.dispatch(request, response, nullptr);
    };
    const auto withBody = [this](const httplib::Request &request, httplib::Response &response,
                                 const httplib::ContentReader &body) {
        router_.dispatch(request, response, &body);
        // An answer given before the body was read leaves the rest of it on the connection.
        if (response.status >= 400) response.set_header("Connection", "close");
    };
    server.Get(".*", plain);
    server.Delete(".*", plain);
    server.Post(".*", withBody);
    server.Put(".*", withBody);
    server.Delete(".*", withBody);
    server.Patch(".*", withBody);
    server.Options(".*", plain);

    server.set_error_handler([](const httplib::Request &, httplib::Response &response) {
        // Fills only answers that are still empty, so a detail the router already wrote is kept
        // and only the library's bare errors get one.
        if (response.body.empty() && !response.content_length_) replyDetail(response, response.status, detailForStatus(response.status));
    });
    server.set_exception_handler([](const httplib::Request &request, httplib::Response &response, std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &exception) {
            std::fprintf(stderr, "error: %s: %s\n", request.method.c_str(), exception.what());
        } catch (...) {
            std::fprintf(stderr, "error: %s: unknown failure\n", request.method.c_str());
        }
        replyDetail(response, 500, "Error interno del servidor");
    });
}

PortalServer::~PortalServer() = default;

int PortalServer::bind(const std::string &address, int port)
{
    // bind_to_any_port yields the chosen port or a negative value, while bind_to_port only reports
    // success, so both end as a port number or -1 before the check below.
    const int bound = port == 0 ? server_->bind_to_any_port(address) : (server_->bind_to_port(address, port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
    return bound;
}

void PortalServer::serve()
{
    server_->listen_after_bind();
}

void PortalServer::stop()
{
    server_->stop();
}

} // namespace portal
