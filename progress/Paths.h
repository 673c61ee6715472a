#pragma once
// Paths: the folders of the framework's files. RootDirectory is the engine's persistent data
// folder (--data-dir / TOVRIN_DATA_DIR). DocumentsDirectory is RootDirectory + "/Documents"
// on every platform of this build, so that everything stays inside the data folder given.

#include <filesystem>
#include <string_view>

namespace tovrin {

class Paths {
  public:
    /// The app's persistent data folder.
    static std::filesystem::path RootDirectory();
    /// RootDirectory/Documents, created when missing every time it is read.
    static std::filesystem::path DocumentsDirectory();
    /// directory/file.
    static std::filesystem::path Combine(const std::filesystem::path& directory,
                                         std::string_view file);
};

}  // namespace tovrin
