#pragma once

#include <boost/json/value.hpp>

#include <filesystem>
#include <string_view>

namespace httplib {
struct Response;
}

namespace portal {

void replyJson(httplib::Response &response, const boost::json::value &body, int status = 200);
void replyDetail(httplib::Response &response, int status, std::string_view detail);
// Streams the file from disk in chunks; the answer never holds the whole file in memory.
void replyFile(httplib::Response &response, const std::filesystem::path &file);

} // namespace portal
