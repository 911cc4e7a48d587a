#pragma once

#include "store/document_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace portal {

// The layout of the data folder: one folder per kind of catalogue file and one for its previews,
// the invoices' files, a staging folder for uploads in progress, and the database.
class DataFolder {
public:
    // Creates the folders that are missing.
    explicit DataFolder(std::filesystem::path root);

    std::filesystem::path database() const { return root_ / "portal.sqlite3"; }
    std::filesystem::path files(DocumentKind kind) const;
    std::filesystem::path previews(DocumentKind kind) const;
    std::filesystem::path invoices() const { return root_ / "facturas"; }
    std::filesystem::path staging() const { return root_ / "tmp"; }

    // The regular file of that name directly inside `folder`, or empty when the name is not a
    // plain file name or no such file is there.
    static std::optional<std::filesystem::path> fileIn(const std::filesystem::path &folder, const std::string &name);

private:
    std::filesystem::path root_;
};

// The preview picture of a catalogue file is named after it.
std::string previewNameFor(const std::string &nombre);

} // namespace portal
