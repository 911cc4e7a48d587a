#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace portal {

class SqliteDatabase;

// The three kinds of catalogue file; each lives in its own folder and table rows.
enum class DocumentKind { ficha, imagen, flyer };

struct DocumentRecord {
    std::string nombre;
    std::string preview;
};

// Which files the catalogue offers, with the name of each one's preview picture.
class DocumentStore {
public:
    explicit DocumentStore(SqliteDatabase &database) : database_(database) {}

    // Files of the kind whose name contains the model, without regard to case, by name.
    std::vector<DocumentRecord> search(DocumentKind kind, const std::string &model);
    // One page by name; a negative limit means every file from the offset on.
    std::vector<DocumentRecord> page(DocumentKind kind, std::int64_t limit, std::int64_t offset);
    void put(DocumentKind kind, const DocumentRecord &document);
    // The removed row, or empty when there was none of that name.
    std::optional<DocumentRecord> remove(DocumentKind kind, const std::string &nombre);

private:
    SqliteDatabase &database_;
};

} // namespace portal
