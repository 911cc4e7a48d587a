#pragma once

#include <filesystem>

namespace portal {

// A fresh private folder under the data folder's staging area, removed with all it holds when
// the object goes. Files are prepared here and renamed into place, which is atomic because both
// sit on the same file system.
class StagingFolder {
public:
    explicit StagingFolder(const std::filesystem::path &stagingRoot);
    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace portal
