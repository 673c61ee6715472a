#include "progress/Paths.h"

#include <system_error>

#include "engine/storage/DataPaths.h"

namespace tovrin {

std::filesystem::path Paths::RootDirectory() {
    return engine::DataPaths::PersistentDataPath();
}

std::filesystem::path Paths::DocumentsDirectory() {
    std::filesystem::path directory = RootDirectory() / "Documents";
    std::error_code ignored;  // a folder that cannot be made shows when a file is written
    std::filesystem::create_directories(directory, ignored);
    return directory;
}

std::filesystem::path Paths::Combine(const std::filesystem::path& directory,
                                     std::string_view file) {
    return directory / file;
}

}  // namespace tovrin
