#pragma once

#include "http/route_context.h"

#include <filesystem>
#include <string>

namespace portal {

// Answers with the file `name` from `folder`: 400 when the name is no plain file name (so it
// can never step out of the folder), 404 when there is no such file.
void answerFileFrom(RouteContext &context, const std::filesystem::path &folder, const std::string &name);

} // namespace portal
