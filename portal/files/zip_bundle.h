#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace portal {

struct BundleRules {
    std::vector<std::string> extensions; // lower case, with the dot: ".pdf"
    std::uint64_t maxTotalBytes = 0;     // of the files kept, once unpacked
    std::size_t maxEntries = 0;
};

struct UnpackedFile {
    std::string name; // the entry's plain file name; folders inside the bundle are dropped
    std::filesystem::path path;
};

struct UnpackedBundle {
    std::vector<UnpackedFile> kept;
    std::vector<std::string> skipped; // entries of other types, left packed
};

// Unpacks the entries of the expected types into `folder` and nowhere else. The whole bundle is
// refused (HttpError 400, nothing kept) when it is no readable ZIP, has too many entries, holds an
// absolute path, a ".." step or a symbolic link, or unpacks beyond the size cap or far beyond
// its packed size (a ZIP bomb).
UnpackedBundle unpackBundle(const std::filesystem::path &zip, const std::filesystem::path &folder,
                            const BundleRules &rules);

} // namespace portal
