#pragma once

#include <optional>
#include <string>
#include <vector>

namespace portal {

class SqliteDatabase;

struct InvoiceRecord {
    std::string rfc;
    std::string cveFactu;
    std::string noFac;
    std::string faltaFac; // "2026-03-15T10:20:00"
    double totalFac = 0.0;
    std::string statusFac;

    // Series and number written together, the name of the invoice's files ("A1234").
    std::string fileName() const { return cveFactu + noFac; }
};

class InvoiceStore {
public:
    explicit InvoiceStore(SqliteDatabase &database) : database_(database) {}

    // The invoices of one RFC, newest first; `month` "01" to "12" keeps only that month.
    std::vector<InvoiceRecord> byRfc(const std::string &rfc, const std::optional<std::string> &month);
    // The invoice of that RFC whose file name is `name`, issued on that month and day.
    std::optional<InvoiceRecord> find(const std::string &rfc, const std::string &name,
                                      const std::string &month, const std::string &day);
    // Adds the invoice, or replaces the one with the same series and number.
    void insert(const InvoiceRecord &invoice);

private:
    SqliteDatabase &database_;
};

} // namespace portal
