/*
 * Declares one registration function per route group; each adds its routes to the given router and
 * works on the shared services object.
 */
#pragma once

namespace portal {

class Router;
struct PortalServices;

void addLoginRoutes(Router &router, PortalServices &services);
void addCatalogueRoutes(Router &router, PortalServices &services);
void addInvoiceRoutes(Router &router, PortalServices &services);
void addUploadRoutes(Router &router, PortalServices &services);
void addUsersRoutes(Router &router, PortalServices &services);

} // namespace portal
