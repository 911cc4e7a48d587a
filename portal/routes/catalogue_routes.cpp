/*
 * Registers the catalogue routes: searches over sheets and images, a paged flyer list, file
 * downloads, public previews and staff deletion of flyers. Handlers take the first path parameter,
 * check it, read records from the shared document store and answer either JSON through
 * documentsAnswer or a file through answerFileFrom. Download folders are resolved once at
 * registration and copied into each handler. Access differs by route: previews and images are
 * open, lists and downloads need a signed-in caller, and deletion needs staff.
 */
#include "http/http_error.h"
#include "http/path_segments.h"
#include "http/replies.h"
#include "http/router.h"
#include "routes/file_answers.h"
#include "routes/json_shapes.h"
#include "routes/portal_services.h"
#include "routes/routes.h"

#include <httplib.h>

#include <charconv>

namespace portal {
namespace {

constexpr std::int64_t maxPageSize = 1000;

// A query parameter of decimal digits only; `fallback` when it is not given.
std::int64_t countParameter(const httplib::Request &request, const char *name, std::int64_t fallback)
{
    if (!request.has_param(name)) return fallback;
    const auto text = request.get_param_value(name);
    std::int64_t value = 0;
    // from_chars accepts a leading minus for a signed type, so "-3" parses and is refused by the
    // value < 0 test; "12a" stops early and fails the end check, and an empty value is caught by
    // text.empty().
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        throw HttpError(400, std::string("El parametro ") + name + " debe ser un numero entero positivo");
    return value;
}

void answerFlyers(RouteContext &context, PortalServices &services)
{
    // Without ?limit= the value -1 goes to the store unchanged; it also passes the maxPageSize
    // check below, which bounds only a limit the client gives.
    const auto limit = countParameter(context.request, "limit", -1);
    const auto offset = countParameter(context.request, "offset", 0);
    if (limit > maxPageSize) throw HttpError(400, "El parametro limit es demasiado grande");
    replyJson(context.response, documentsAnswer(services.documents.page(DocumentKind::flyer, limit, offset)));
}

void deleteFlyer(RouteContext &context, PortalServices &services)
{
    // Checked as a plain file name before the store is touched, since the stored name is later
    // joined to a folder path.
    const auto &nombre = context.parameters[0];
    if (!isPlainFileName(nombre)) throw HttpError(400, "Nombre de archivo no valido");
    const auto removed = services.documents.remove(DocumentKind::flyer, nombre);
    if (!removed) throw HttpError(404, "No existe un flyer con ese nombre");
    std::error_code ignored;
    // The record is removed first and a missing file is then ignored, so a record whose file is
    // already gone still answers with the deletion message.
    std::filesystem::remove(services.folder.files(DocumentKind::flyer) / removed->nombre, ignored);
    // The preview name comes from the stored record, not the request, so it is checked on its own;
    // one that is not a plain name leaves any preview file in place.
    if (isPlainFileName(removed->preview))
        std::filesystem::remove(services.folder.previews(DocumentKind::flyer) / removed->preview, ignored);
    replyJson(context.response, boost::json::object{{"nombre", nombre}, {"mensaje", "Flyer eliminado"}});
}

// The image route serves both the pictures and their previews, which carry the preview suffix.
void answerImage(RouteContext &context, PortalServices &services)
{
    const auto &name = context.parameters[0];
    const auto kind = DocumentKind::imagen;
    // A name such as "foto.preview.png" is looked up in the previews folder and any other name in
    // the files folder; answerFileFrom still checks the name in both cases.
    const bool isPreview = name.ends_with(".preview.png");
    answerFileFrom(context, isPreview ? services.folder.previews(kind) : services.folder.files(kind), name);
}

} // namespace

void addCatalogueRoutes(Router &router, PortalServices &services)
{
    auto search = [&services](DocumentKind kind) {
        return [&services, kind](RouteContext &context) {
            replyJson(context.response, documentsAnswer(services.documents.search(kind, context.parameters[0])));
        };
    };
    // Takes the folder by value, so each handler keeps its own copy of the path after
    // registration.
    auto fileFrom = [](std::filesystem::path folder) {
        return [folder](RouteContext &context) { answerFileFrom(context, folder, context.parameters[0]); };
    };
    const auto &folder = services.folder;

    router.add({"GET", "corvantes/get_fichas/{}", Access::signedIn, search(DocumentKind::ficha)});
    router.add({"GET", "corvantes/get_imagenes/{}", Access::signedIn, search(DocumentKind::imagen)});
    router.add({"GET", "corvantes/get_flyers", Access::signedIn,
                [&services](RouteContext &context) { answerFlyers(context, services); }});
    router.add({"GET", "corvantes/get_ficha/{}", Access::signedIn, fileFrom(folder.files(DocumentKind::ficha))});
    router.add({"GET", "corvantes/get_flyer/{}", Access::signedIn, fileFrom(folder.files(DocumentKind::flyer))});
    router.add({"GET", "corvantes/get_imagen/{}", Access::open,
                [&services](RouteContext &context) { answerImage(context, services); }});
    router.add({"GET", "corvantes/get_preview/{}", Access::open, fileFrom(folder.previews(DocumentKind::ficha))});
    router.add({"GET", "corvantes/get_flyer_preview/{}", Access::open,
                fileFrom(folder.previews(DocumentKind::flyer))});
    // Deletes only flyers; a name with no flyer record answers 404.
    router.add({"DELETE", "corvantes/delete/{}", Access::staff,
                [&services](RouteContext &context) { deleteFlyer(context, services); }});
}

} // namespace portal
