/*
 * Reads and writes invoice rows in the facturas table through a shared SQLite connection. Each
 * public method holds the database lock for its whole body, prepares one statement with numbered
 * parameters and binds them. Insert runs its statement; the other two methods hand theirs to
 * readAll, which turns each result row into an InvoiceRecord. Dates are stored as ISO text, so
 * month and day are cut out of falta_fac by character position.
 */
#include "store/invoice_store.h"

#include "db/sqlite_database.h"

namespace portal {
namespace {

// Shared column list. Its order fixes the indexes readAll reads, so adding or moving a column
// means changing both. The trailing space lets a WHERE clause be appended directly.
constexpr std::string_view selectColumns =
    "SELECT rfc, cve_factu, no_fac, falta_fac, total_fac, status_fac FROM facturas ";

// Steps the statement until no row is left, copying columns 0 to 5 in selectColumns order.
// total_fac is read as a real and the rest as text; a query with no match gives an empty vector.
std::vector<InvoiceRecord> readAll(SqliteStatement &statement)
{
    std::vector<InvoiceRecord> invoices;
    while (statement.step()) {
        invoices.push_back({.rfc = statement.text(0),
                            .cveFactu = statement.text(1),
                            .noFac = statement.text(2),
                            .faltaFac = statement.text(3),
                            .totalFac = statement.real(4),
                            .statusFac = statement.text(5)});
    }
    return invoices;
}

} // namespace

// A ?2 left unbound is NULL in SQLite, so a missing month drops the month test. substr(falta_fac,
// 6, 2) on "2026-03-15T10:20:00" gives "03", so the month must be two digits. id DESC orders
// invoices issued at the same instant.
std::vector<InvoiceRecord> InvoiceStore::byRfc(const std::string &rfc, const std::optional<std::string> &month)
{
    auto guard = database_.lock();
    auto statement = database_.prepare(
        std::string(selectColumns)
        + "WHERE rfc = ?1 AND (?2 IS NULL OR substr(falta_fac, 6, 2) = ?2) ORDER BY falta_fac DESC, id DESC");
    statement.bind(1, rfc);
    if (month) statement.bind(2, *month);
    return readAll(statement);
}

// Matches series and number joined together against name, the same join fileName uses, so "A" with
// "1234" matches "A1234". Characters 9 and 10 of falta_fac are the day, "15" in the example date.
// Only the first row read is returned.
std::optional<InvoiceRecord> InvoiceStore::find(const std::string &rfc, const std::string &name,
                                                const std::string &month, const std::string &day)
{
    auto guard = database_.lock();
    auto statement = database_.prepare(
        std::string(selectColumns)
        + "WHERE rfc = ?1 AND cve_factu || no_fac = ?2 AND substr(falta_fac, 6, 2) = ?3 "
          "AND substr(falta_fac, 9, 2) = ?4");
    statement.bind(1, rfc).bind(2, name).bind(3, month).bind(4, day);
    auto found = readAll(statement);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Upsert on the (cve_factu, no_fac) pair. A new pair inserts a row; an existing pair keeps its row
// and overwrites rfc, date, total and status with the values given.
void InvoiceStore::insert(const InvoiceRecord &invoice)
{
    auto guard = database_.lock();
    auto statement = database_.prepare(
        "INSERT INTO facturas (rfc, cve_factu, no_fac, falta_fac, total_fac, status_fac) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT (cve_factu, no_fac) DO UPDATE SET rfc = excluded.rfc, "
        "falta_fac = excluded.falta_fac, total_fac = excluded.total_fac, status_fac = excluded.status_fac");
    statement.bind(1, invoice.rfc).bind(2, invoice.cveFactu).bind(3, invoice.noFac);
    statement.bind(4, invoice.faltaFac).bind(5, invoice.totalFac).bind(6, invoice.statusFac).run();
}

} // namespace portal
