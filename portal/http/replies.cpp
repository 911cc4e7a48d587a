/*
 * Writes JSON bodies, error details and file downloads into a cpp-httplib response. A file is
 * opened and sized up front, then a content provider holding a shared handle reads chunks with
 * pread at whatever offsets the server asks for, and the handle's destructor closes the descriptor
 * once the server drops the provider.
 */
#include "http/replies.h"

#include "http/http_error.h"

#include <boost/json/serialize.hpp>
#include <httplib.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace portal {
namespace {

constexpr std::size_t chunkSize = 256 * 1024;

std::string contentTypeOf(const std::filesystem::path &file)
{
    auto extension = file.extension().string();
    for (auto &c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".pdf") return "application/pdf";
    if (extension == ".png") return "image/png";
    if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
    if (extension == ".xml") return "application/xml";
    // Any other extension, or none, goes out as a generic byte stream.
    return "application/octet-stream";
}

// Owns the descriptor for as long as the server keeps asking for chunks.
struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    ~OpenFile() { ::close(descriptor); }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    int descriptor;
};

} // namespace

void replyJson(httplib::Response &response, const boost::json::value &body, int status)
{
    response.status = status;
    response.set_content(boost::json::serialize(body), "application/json");
}

void replyDetail(httplib::Response &response, int status, std::string_view detail)
{
    // Error answers take the shape {"detail": text}.
    replyJson(response, boost::json::object{{"detail", detail}}, status);
}

void replyFile(httplib::Response &response, const std::filesystem::path &file)
{
    // O_NOFOLLOW refuses a symbolic link as the last path step; any open failure answers as not
    // found.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) throw HttpError(404, "Archivo no encontrado");
    auto handle = std::make_shared<OpenFile>(descriptor);
    // Seeking to the end gives the size the answer announces; pread takes explicit offsets, so
    // this file position does not matter afterwards.
    const off_t size = ::lseek(descriptor, 0, SEEK_END);
    if (size < 0) throw HttpError(404, "Archivo no encontrado");

    response.status = 200;
    response.set_content_provider(
        static_cast<std::size_t>(size), contentTypeOf(file),
        [handle](std::size_t offset, std::size_t length, httplib::DataSink &sink) {
            // At most 256 KiB per call whatever length is asked; if the file shrank, pread returns
            // 0 and false stops the transfer.
            std::vector<char> buffer(std::min(length, chunkSize));
            const auto got = ::pread(handle->descriptor, buffer.data(), buffer.size(), static_cast<off_t>(offset));
            if (got <= 0) return false;
            return sink.write(buffer.data(), static_cast<std::size_t>(got));
        });
}

} // namespace portal
