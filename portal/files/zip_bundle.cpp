/*
 * Unpacks the wanted entries of an uploaded ZIP into one folder in two passes over the archive.
 * The first pass checks each entry's name, type and declared size and records which entry indexes
 * to keep, so a bad entry anywhere refuses the upload before any byte is written. The second pass
 * walks the archive in the same order, unpacks only the recorded indexes and counts the bytes
 * really produced against the total cap and the expansion ratio. Each refusal is an HttpError with
 * status 400 and a Spanish detail.
 */
#include "files/zip_bundle.h"

#include "http/http_error.h"
#include "http/path_segments.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>

namespace portal {
namespace {

// An entry that unpacks to more than this factor of its packed size is taken for a ZIP bomb,
// once it is past a size that ordinary small files can reach.
constexpr std::uint64_t maxExpansion = 100;
// Below 1 MiB unpacked no ratio is checked, so a small text file that shrinks a thousandfold still
// passes.
constexpr std::uint64_t expansionFloor = 1024 * 1024;

// Archives made on Unix keep the file mode in the upper 16 bits of the external attributes; these
// pick out its type bits and the link type.
constexpr unsigned fileTypeMask = 0170000;
constexpr unsigned symbolicLinkType = 0120000;

[[noreturn]] void refuse(const std::string &detail)
{
    throw HttpError(400, detail);
}

std::string lowerExtension(const std::string &name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return {};
    auto extension = name.substr(dot);
    for (auto &c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

bool isAbsolute(const QString &name)
{
    // A leading slash or backslash, or a drive letter such as "C:", counts as absolute; so does
    // any name whose second character is a colon.
    return name.startsWith('/') || name.startsWith('\\') || (name.size() >= 2 && name[1] == ':');
}

// The plain file name an entry unpacks to, or empty for folders. Refuses escaping names.
std::string checkedEntryName(const QuaZipFileInfo64 &info)
{
    const QString &name = info.name;
    if (isAbsolute(name)) refuse("El archivo ZIP contiene una ruta absoluta: " + name.toStdString());
    // Splitting on both separators catches "a\..\b" as well as "a/../b"; empty steps such as those
    // in "a//b" are dropped.
    const auto steps = name.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    if (steps.contains(QStringLiteral("..")))
        refuse("El archivo ZIP contiene una ruta no permitida: " + name.toStdString());
    if (((info.externalAttr >> 16) & fileTypeMask) == symbolicLinkType)
        refuse("El archivo ZIP contiene un enlace simbolico: " + name.toStdString());
    // A trailing separator marks a folder entry, which yields nothing; otherwise only the last
    // step is kept, so "docs/x.pdf" lands as "x.pdf" directly in the folder.
    if (name.endsWith('/') || name.endsWith('\\') || steps.isEmpty()) return {};
    return steps.last().toStdString();
}

bool isWanted(const std::string &name, const BundleRules &rules)
{
    // isPlainFileName runs first, so the name is not empty when front is read; dot-files and names
    // shaped like a generated preview are skipped, and "A.PDF" matches ".pdf".
    if (!isPlainFileName(name) || name.front() == '.' || name.ends_with(".preview.png")) return false;
    return std::ranges::find(rules.extensions, lowerExtension(name)) != rules.extensions.end();
}

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// Copies the current entry out, counting what it really unpacks to rather than trusting the
// sizes the archive declares.
void unpackCurrent(QuaZip &archive, const QuaZipFileInfo64 &info, const std::filesystem::path &target,
                   std::uint64_t &total, const BundleRules &rules)
{
    QuaZipFile entry(&archive);
    if (!entry.open(QIODevice::ReadOnly)) refuse("No se pudo leer " + info.name.toStdString() + " del archivo ZIP");
    std::unique_ptr<std::FILE, FileCloser> output(std::fopen(target.c_str(), "wb"));
    if (!output) throw std::runtime_error("cannot write " + target.string());

    std::array<char, 64 * 1024> buffer{};
    std::uint64_t written = 0;
    while (true) {
        // read gives the byte count, 0 at the entry's end and a negative value on error.
        const qint64 got = entry.read(buffer.data(), buffer.size());
        if (got < 0) refuse("No se pudo leer " + info.name.toStdString() + " del archivo ZIP");
        if (got == 0) break;
        written += static_cast<std::uint64_t>(got);
        total += static_cast<std::uint64_t>(got);
        // total runs across all entries, so the cap holds even when the declared sizes understated
        // them.
        if (total > rules.maxTotalBytes) refuse("El archivo ZIP excede el tamano maximo permitido");
        // A packed size of 0 counts as 1. An entry packed to 50 KiB is refused once it unpacks
        // past 5,120,000 bytes, that is 100 × 51,200.
        if (written > expansionFloor && written > maxExpansion * std::max<std::uint64_t>(info.compressedSize, 1))
            refuse("El archivo ZIP parece una bomba de compresion: " + info.name.toStdString());
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), output.get()) != static_cast<std::size_t>(got))
            throw std::runtime_error("cannot write " + target.string());
    }
    entry.close();
    // Errors reported on closing the entry, such as a checksum mismatch, refuse the bundle though
    // its bytes are already written.
    if (entry.getZipError() != UNZ_OK) refuse("El archivo ZIP esta danado: " + info.name.toStdString());
    // Flushing here lets a write error surface as an exception; the closer's fclose result is not
    // checked.
    if (std::fflush(output.get()) != 0) throw std::runtime_error("cannot write " + target.string());
}

} // namespace

UnpackedBundle unpackBundle(const std::filesystem::path &zip, const std::filesystem::path &folder,
                            const BundleRules &rules)
{
    QuaZip archive(QString::fromStdString(zip.string()));
    if (!archive.open(QuaZip::mdUnzip)) refuse("El archivo no es un ZIP valido");
    // The count comes from the archive's directory, before any entry is read.
    if (static_cast<std::size_t>(archive.getEntriesCount()) > rules.maxEntries)
        refuse("El archivo ZIP tiene demasiadas entradas");

    // First every name is checked, so a bad entry anywhere refuses the bundle before anything unpacks.
    std::map<std::size_t, std::string> wanted; // entry index to its plain name
    UnpackedBundle bundle;
    std::uint64_t declared = 0;
    std::size_t index = 0;
    // index counts every entry in archive order, folders and skipped ones included, so both passes
    // number entries alike.
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile(), ++index) {
        QuaZipFileInfo64 info;
        if (!archive.getCurrentFileInfo(&info)) refuse("El archivo ZIP esta danado");
        const auto name = checkedEntryName(info);
        if (name.empty()) continue;
        if (!isWanted(name, rules)) {
            bundle.skipped.push_back(name);
            continue;
        }
        // Declared sizes let an oversized bundle be refused before unpacking; real bytes are
        // counted again later since these can be false.
        declared += info.uncompressedSize;
        wanted.emplace(index, name);
    }
    // goToNextFile returns false both at the end and on error; the error code tells them apart.
    if (archive.getZipError() != UNZ_OK) refuse("El archivo ZIP esta danado");
    if (declared > rules.maxTotalBytes) refuse("El archivo ZIP excede el tamano maximo permitido");

    std::uint64_t total = 0;
    index = 0;
    for (bool more = archive.goToFirstFile(); more; more = archive.goToNextFile(), ++index) {
        const auto found = wanted.find(index);
        if (found == wanted.end()) continue;
        const auto &name = found->second;
        QuaZipFileInfo64 info;
        // The first pass kept no info, and unpackCurrent needs this entry's packed size.
        if (!archive.getCurrentFileInfo(&info)) refuse("El archivo ZIP esta danado");
        const auto target = folder / name;
        unpackCurrent(archive, info, target, total, rules);
        // A later entry of the same name replaces the earlier one, as unpacking by hand would.
        std::erase_if(bundle.kept, [&](const UnpackedFile &file) { return file.name == name; });
        bundle.kept.push_back({name, target});
    }
    return bundle;
}

} // namespace portal
