/*
 * Makes a uniquely named folder under the staging root with mkdtemp and deletes it with all its
 * contents on destruction, ignoring any removal error.
 */
#include "files/staging_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace portal {

StagingFolder::StagingFolder(const std::filesystem::path &stagingRoot)
{
    auto pattern = (stagingRoot / "stage-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
}

StagingFolder::~StagingFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace portal
