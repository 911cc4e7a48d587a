/*
 * Opens the data folder and its database, which the user, document, invoice and token stores
 * share, then creates the schema before any of them is used.
 */
#include "routes/portal_services.h"

#include "db/schema.h"

namespace portal {

PortalServices::PortalServices(const std::filesystem::path &root, std::chrono::seconds tokenLifetime,
                               PortalLimits limits)
    : folder(root)
    , database(folder.database())
    , users(database)
    , documents(database)
    , invoices(database)
    , tokens(database, tokenLifetime)
    , limits(limits)
{
    createSchema(database);
}

} // namespace portal
