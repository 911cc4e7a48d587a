#pragma once

#include "auth/token_service.h"
#include "db/sqlite_database.h"
#include "files/data_folder.h"
#include "store/document_store.h"
#include "store/invoice_store.h"
#include "store/user_store.h"

#include <cstdint>

namespace portal {

struct PortalLimits {
    std::uint64_t maxBodyBytes = 64 * 1024;             // login forms and JSON bodies
    std::uint64_t maxUploadBytes = 2ull << 30;          // one ZIP bundle as sent
    std::uint64_t maxUnpackedBytes = 2ull << 30;        // the files kept from one bundle
    std::size_t maxBundleEntries = 1000;
};

// Everything the routes work on, created once at start and shared by the worker threads.
struct PortalServices {
    PortalServices(const std::filesystem::path &root, std::chrono::seconds tokenLifetime, PortalLimits limits);

    DataFolder folder;
    SqliteDatabase database;
    UserStore users;
    DocumentStore documents;
    InvoiceStore invoices;
    TokenService tokens;
    PortalLimits limits;
};

} // namespace portal
