/*
 * Resolves a request-supplied name inside one folder for download, rejecting names that are not
 * plain file names before DataFolder::fileIn looks them up, and answering 404 when the file is
 * absent.
 */
#include "routes/file_answers.h"

#include "files/data_folder.h"
#include "http/http_error.h"
#include "http/path_segments.h"
#include "http/replies.h"

namespace portal {

void answerFileFrom(RouteContext &context, const std::filesystem::path &folder, const std::string &name)
{
    if (!isPlainFileName(name)) throw HttpError(400, "Nombre de archivo no valido");
    const auto file = DataFolder::fileIn(folder, name);
    if (!file) throw HttpError(404, "Archivo no encontrado");
    replyFile(context.response, *file);
}

} // namespace portal
