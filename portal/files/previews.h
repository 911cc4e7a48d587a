#pragma once

#include <filesystem>

namespace portal {

// Writes a PNG preview of a PDF (its first page) or of a picture (scaled down) to `preview`,
// whole or not at all. False when the source cannot be read as what its extension says.
bool writePreview(const std::filesystem::path &source, const std::filesystem::path &preview);

} // namespace portal
