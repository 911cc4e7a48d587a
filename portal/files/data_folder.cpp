/*
 * Maps each catalogue kind to its files folder and its previews folder under one absolute root,
 * creating them all at start, and finds a file by a name only if it is a plain file name.
 */
#include "files/data_folder.h"

#include "http/path_segments.h"

namespace portal {

DataFolder::DataFolder(std::filesystem::path root)
    : root_(std::filesystem::absolute(std::move(root)).lexically_normal())
{
    for (const auto kind : {DocumentKind::ficha, DocumentKind::imagen, DocumentKind::flyer}) {
        std::filesystem::create_directories(files(kind));
        std::filesystem::create_directories(previews(kind));
    }
    std::filesystem::create_directories(invoices());
    std::filesystem::create_directories(staging());
}

std::filesystem::path DataFolder::files(DocumentKind kind) const
{
    switch (kind) {
    case DocumentKind::ficha: return root_ / "fichas";
    case DocumentKind::imagen: return root_ / "imagenes";
    case DocumentKind::flyer: return root_ / "flyers";
    }
    return root_ / "fichas";
}

std::filesystem::path DataFolder::previews(DocumentKind kind) const
{
    // Appended to the folder's text rather than joined, so ".../flyers" gives the sibling
    // ".../flyers_preview", not a subfolder.
    return files(kind).string() + "_preview";
}

std::optional<std::filesystem::path> DataFolder::fileIn(const std::filesystem::path &folder, const std::string &name)
{
    if (!isPlainFileName(name)) return std::nullopt;
    auto file = folder / name;
    std::error_code error;
    // symlink_status does not follow links, so a link of that name is refused even when it points
    // at a regular file; any error reads as absent.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) return std::nullopt;
    return file;
}

std::string previewNameFor(const std::string &nombre)
{
    return nombre + ".preview.png";
}

} // namespace portal
