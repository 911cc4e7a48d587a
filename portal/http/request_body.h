#pragma once

#include "http/route_context.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace portal {

// The whole body of a small request (a JSON object), refused with 413 above `limit` bytes.
std::string readSmallBody(const RouteContext &context, std::uint64_t limit);

// The text fields of a small multipart form, refused with 413 above `limit` bytes.
std::map<std::string, std::string> readSmallForm(const RouteContext &context, std::uint64_t limit);

// Streams the multipart part `field` to `target` as it arrives, never holding it in memory;
// refused with 413 above `limit` bytes and with 400 when the part is missing. Yields the file
// name the client gave the part.
std::string receiveFilePart(const RouteContext &context, const std::string &field,
                            const std::filesystem::path &target, std::uint64_t limit);

} // namespace portal
