#pragma once

namespace portal {

struct PortalServices;

// Fills a data folder that has no accounts yet with the demo accounts, sheets, product images,
// flyers and invoices; a folder that has accounts is left as it is. False when it was not empty.
bool seedDemoContent(PortalServices &services);

// Whether a demo account still has its published password.
bool holdsDemoAccounts(PortalServices &services);

} // namespace portal
