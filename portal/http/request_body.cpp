#include "http/request_body.h"

#include "http/http_error.h"

#include <httplib.h>

#include <charconv>
#include <cstdio>
#include <memory>

namespace portal {
namespace {

const HttpError tooLarge(413, "El cuerpo de la peticion es demasiado grande");
const HttpError badBody(400, "El cuerpo de la peticion no se pudo leer");

// A refused body is still read up to this size, so that a client that first sends it all and
// then reads sees the answer; beyond it the connection is simply closed.
constexpr std::uint64_t drainLimit = 16 * 1024 * 1024;

[[noreturn]] void refuseTooLarge(const RouteContext &context)
{
    if (context.body) {
        std::uint64_t drained = 0;
        const auto discard = [&drained](const char *, std::size_t size) {
            drained += size;
            return drained <= drainLimit;
        };
        // httplib parses a multipart body as such whichever way it is read.
        if (context.request.is_multipart_form_data())
            (*context.body)([](const httplib::MultipartFormData &) { return true; }, discard);
        else
            (*context.body)(discard);
    }
    throw tooLarge;
}

// Refuses early on the announced length, so a large body is never read at all.
void checkAnnouncedLength(const RouteContext &context, std::uint64_t limit)
{
    const auto length = context.request.get_header_value("Content-Length");
    if (length.empty()) return;
    std::uint64_t announced = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), announced);
    if (error != std::errc() || end != length.data() + length.size()) throw badBody;
    if (announced > limit) refuseTooLarge(context);
}

const httplib::ContentReader &bodyOf(const RouteContext &context)
{
    if (!context.body) throw HttpError(400, "La peticion no tiene cuerpo");
    return *context.body;
}

void requireMultipart(const RouteContext &context)
{
    if (!context.request.is_multipart_form_data())
        throw HttpError(400, "Se esperaba un formulario multipart/form-data");
}

// A read that stopped: our own size limit, the server's own limit, or a broken body.
[[noreturn]] void failedRead(const RouteContext &context, bool overLimit)
{
    // The body was read in part already, so it cannot be drained: the connection closes instead.
    if (overLimit || context.response.status == 413) throw tooLarge;
    throw badBody;
}

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

} // namespace

std::string readSmallBody(const RouteContext &context, std::uint64_t limit)
{
    checkAnnouncedLength(context, limit);
    std::string body;
    bool overLimit = false;
    const bool complete = bodyOf(context)([&](const char *data, std::size_t size) {
        if (body.size() + size > limit) return !(overLimit = true);
        body.append(data, size);
        return true;
    });
    if (!complete) failedRead(context, overLimit);
    return body;
}

std::map<std::string, std::string> readSmallForm(const RouteContext &context, std::uint64_t limit)
{
    checkAnnouncedLength(context, limit);
    requireMultipart(context);
    std::map<std::string, std::string> fields;
    std::string current;
    std::uint64_t total = 0;
    bool overLimit = false;
    const bool complete = bodyOf(context)(
        [&](const httplib::MultipartFormData &part) {
            current = part.name;
            fields[current].clear();
            return true;
        },
        [&](const char *data, std::size_t size) {
            total += size;
            if (total > limit) return !(overLimit = true);
            fields[current].append(data, size);
            return true;
        });
    if (!complete) failedRead(context, overLimit);
    return fields;
}

std::string receiveFilePart(const RouteContext &context, const std::string &field,
                            const std::filesystem::path &target, std::uint64_t limit)
{
    checkAnnouncedLength(context, limit);
    requireMultipart(context);
    std::unique_ptr<std::FILE, FileCloser> output;
    std::string fileName;
    bool inField = false;
    bool found = false;
    bool overLimit = false;
    bool writeFailed = false;
    std::uint64_t total = 0;

    const bool complete = bodyOf(context)(
        [&](const httplib::MultipartFormData &part) {
            inField = !found && part.name == field;
            if (inField) {
                found = true;
                fileName = part.filename;
                output.reset(std::fopen(target.c_str(), "wbx"));
                if (!output) return !(writeFailed = true);
            }
            return true;
        },
        [&](const char *data, std::size_t size) {
            total += size;
            if (total > limit) return !(overLimit = true);
            if (inField && std::fwrite(data, 1, size, output.get()) != size) return !(writeFailed = true);
            return true;
        });
    if (writeFailed) throw std::runtime_error("cannot write the received upload to " + target.string());
    if (!complete) failedRead(context, overLimit);
    if (!found) throw HttpError(400, "Falta el archivo en el campo \"" + field + "\"");
    if (std::fflush(output.get()) != 0) throw std::runtime_error("cannot finish writing " + target.string());
    return fileName;
}

} // namespace portal
