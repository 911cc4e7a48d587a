#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace portal {

// The path of a request target split at "/" with every segment percent-decoded exactly once, so
// "a%2Fb" stays one segment "a/b" and can never become two. Empty when the target is malformed
// (no leading "/", a bad escape).
std::optional<std::vector<std::string>> splitTargetPath(std::string_view target);

// A value that names a file inside one of our folders: not empty, not "." or "..", and free of
// "/", "\" and NUL.
bool isPlainFileName(std::string_view name);

} // namespace portal
