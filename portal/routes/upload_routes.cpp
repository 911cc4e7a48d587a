/*
 * Serves the three staff-only ZIP upload routes, one per document kind. Each route runs
 * receiveBundle, which streams the upload into a staging folder and unpacks it under per-kind
 * rules from rulesFor. Only files whose preview could be written are moved into the kind's files
 * and previews folders and recorded in the document store.
 */
#include "files/previews.h"
#include "files/staging_folder.h"
#include "files/zip_bundle.h"
#include "http/http_error.h"
#include "http/replies.h"
#include "http/request_body.h"
#include "http/router.h"
#include "routes/portal_services.h"
#include "routes/routes.h"

namespace portal {
namespace {

// The extension list depends on the kind; the size and entry caps come from PortalLimits
// unchanged, by default 1000 entries and 2 GiB unpacked.
BundleRules rulesFor(DocumentKind kind, const PortalLimits &limits)
{
    BundleRules rules{.extensions = {}, .maxTotalBytes = limits.maxUnpackedBytes, .maxEntries = limits.maxBundleEntries};
    switch (kind) {
    case DocumentKind::ficha: rules.extensions = {".pdf"}; break;
    case DocumentKind::imagen: rules.extensions = {".png", ".jpg", ".jpeg"}; break;
    case DocumentKind::flyer: rules.extensions = {".png", ".jpg", ".jpeg", ".pdf"}; break;
    }
    return rules;
}

// Receives the bundle to disk, unpacks it in a private staging folder, gives every file a
// preview and only then renames file and preview into place; a file that cannot be read as its
// type is left out. The staging folder goes with whatever is left in it.
void receiveBundle(RouteContext &context, PortalServices &services, DocumentKind kind)
{
    StagingFolder staging(services.folder.staging());
    const auto zip = staging.path() / "bundle.zip";
    const auto unpacked = staging.path() / "unpacked";
    const auto previews = staging.path() / "previews";
    std::filesystem::create_directory(unpacked);
    std::filesystem::create_directory(previews);

    receiveFilePart(context, "files", zip, services.limits.maxUploadBytes);
    const auto bundle = unpackBundle(zip, unpacked, rulesFor(kind, services.limits));

    boost::json::array kept;
    boost::json::array skipped(bundle.skipped.begin(), bundle.skipped.end());
    for (const auto &file : bundle.kept) {
        const auto preview = previewNameFor(file.name);
        // The preview is written inside staging first, so a failed preview leaves nothing in the
        // shared folders and the file is reported under omitidos instead.
        if (!writePreview(file.path, previews / preview)) {
            skipped.emplace_back(file.name);
            continue;
        }
        std::filesystem::rename(previews / preview, services.folder.previews(kind) / preview);
        std::filesystem::rename(file.path, services.folder.files(kind) / file.name);
        // put upserts on kind and name, so uploading a name again replaces its stored preview name
        // rather than adding a second row.
        services.documents.put(kind, {file.name, preview});
        kept.emplace_back(file.name);
    }
    // Reached only when no file survived both unpacking and previewing, in which case nothing was
    // moved out of staging.
    if (kept.empty()) throw HttpError(400, "El archivo ZIP no contiene archivos validos");
    replyJson(context.response, boost::json::object{{"archivos", kept}, {"omitidos", skipped}});
}

} // namespace

void addUploadRoutes(Router &router, PortalServices &services)
{
    // Builds one handler per kind; services is captured by reference, so it has to outlive the
    // router, while kind is copied into each handler.
    auto upload = [&services](DocumentKind kind) {
        return [&services, kind](RouteContext &context) { receiveBundle(context, services, kind); };
    };
    router.add({"POST", "corvantes/upload-zip", Access::staff, upload(DocumentKind::ficha)});
    router.add({"POST", "corvantes/upload-images-zip", Access::staff, upload(DocumentKind::imagen)});
    router.add({"POST", "corvantes/upload-flyers-zip", Access::staff, upload(DocumentKind::flyer)});
}

} // namespace portal
