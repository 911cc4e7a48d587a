/*
 * Registers the invoice routes: the list of one RFC's invoices, optionally for one month, and the
 * XML and PDF file of a single invoice. Every route needs a signed-in caller, and each handler
 * ties the answer to the caller's own RFC before reading the invoice store or the invoices folder.
 */
#include "http/http_error.h"
#include "http/replies.h"
#include "http/router.h"
#include "routes/file_answers.h"
#include "routes/json_shapes.h"
#include "routes/portal_services.h"
#include "routes/routes.h"

namespace portal {
namespace {

// Two digits between `low` and `high`: "03" for March, "07" for the seventh.
bool isTwoDigitNumber(const std::string &text, int low, int high)
{
    if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0]))
        || !std::isdigit(static_cast<unsigned char>(text[1])))
        return false;
    // Both characters are digits at this point, so "07" gives 7 and "00" gives 0, which the range
    // then refuses for months and days.
    const int value = (text[0] - '0') * 10 + (text[1] - '0');
    return value >= low && value <= high;
}

void answerInvoices(RouteContext &context, PortalServices &services)
{
    const auto &rfc = context.parameters[0];
    const auto &month = context.parameters[1];
    // The RFC in the path must equal the caller's, so listing another account's invoices is
    // refused with 403.
    if (rfc != context.caller.rfc) throw HttpError(403, "No tienes permiso para consultar las facturas de ese RFC");
    if (month != "todos" && !isTwoDigitNumber(month, 1, 12)) throw HttpError(400, "Mes no valido");
    const auto filter = month == "todos" ? std::nullopt : std::optional(month);
    replyJson(context.response, invoicesAnswer(services.invoices.byRfc(rfc, filter)));
}

// Only the caller's own invoice is found; another RFC's invoice answers as if it did not exist.
void answerInvoiceFile(RouteContext &context, PortalServices &services, const std::string &extension)
{
    const auto &month = context.parameters[0];
    const auto &day = context.parameters[1];
    const auto &name = context.parameters[2];
    if (!isTwoDigitNumber(month, 1, 12) || !isTwoDigitNumber(day, 1, 31)) throw HttpError(400, "Fecha no valida");
    // The lookup uses the caller's RFC, not a path value, so a name belonging to another RFC
    // misses and answers 404; the file is served only after this check.
    if (!services.invoices.find(context.caller.rfc, name, month, day)) throw HttpError(404, "Factura no encontrada");
    // The extension is appended after the lookup, so "A12" with ".pdf" looks for "A12.pdf";
    // answerFileFrom still rejects a name that is not plain.
    answerFileFrom(context, services.folder.invoices(), name + extension);
}

} // namespace

void addInvoiceRoutes(Router &router, PortalServices &services)
{
    router.add({"GET", "corvantes/get_facturas/{}/{}", Access::signedIn,
                [&services](RouteContext &context) { answerInvoices(context, services); }});
    router.add({"GET", "corvantes/get_factura_xml/{}/{}/{}", Access::signedIn,
                [&services](RouteContext &context) { answerInvoiceFile(context, services, ".xml"); }});
    router.add({"GET", "corvantes/get_factura_pdf/{}/{}/{}", Access::signedIn,
                [&services](RouteContext &context) { answerInvoiceFile(context, services, ".pdf"); }});
}

} // namespace portal
