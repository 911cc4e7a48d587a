#pragma once

#include "store/document_store.h"
#include "store/invoice_store.h"
#include "store/user_store.h"

#include <boost/json/value.hpp>

#include <vector>

namespace portal {

// The answer to a login: the account and its new bearer token.
boost::json::object loginAnswer(const UserRecord &user, const std::string &token);
// An account as the users routes send it.
boost::json::object userAnswer(const UserRecord &user);
boost::json::array usersAnswer(const std::vector<UserRecord> &users);
// Sheets, images and flyers: "nombre" and "preview".
boost::json::array documentsAnswer(const std::vector<DocumentRecord> &documents);
// Invoices, with "total_fac" always a JSON real.
boost::json::array invoicesAnswer(const std::vector<InvoiceRecord> &invoices);

} // namespace portal
