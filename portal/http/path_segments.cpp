/*
 * Splits a request target into percent-decoded path segments and tests whether a string can name a
 * file inside a folder.
 */
#include "http/path_segments.h"

namespace portal {
namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percentDecode(std::string_view raw)
{
    std::string decoded;
    decoded.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            decoded.push_back(raw[i]);
            continue;
        }
        // An escape needs two characters after '%': in "ab%4" at i = 2, i + 2 reaches the size 4
        // and decoding fails.
        if (i + 2 >= raw.size()) return std::nullopt;
        const int high = hexValue(raw[i + 1]);
        const int low = hexValue(raw[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%2F" becomes '/' inside one segment, and "%00" a NUL byte that isPlainFileName later
        // rejects.
        decoded.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return decoded;
}

} // namespace

std::optional<std::vector<std::string>> splitTargetPath(std::string_view target)
{
    // The query is cut off before splitting; "/" alone gives one empty segment, and "/a/" gives
    // "a" and then an empty one.
    const auto path = target.substr(0, target.find('?'));
    if (path.empty() || path.front() != '/') return std::nullopt;

    std::vector<std::string> segments;
    std::size_t start = 1;
    while (true) {
        const auto slash = path.find('/', start);
        const auto raw = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        auto decoded = percentDecode(raw);
        if (!decoded) return std::nullopt;
        segments.push_back(std::move(*decoded));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return segments;
}

bool isPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    // The view of length 3 keeps the NUL among the searched characters; a plain literal would stop
    // at it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

} // namespace portal
