#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Tests give each game they run a data folder of its own this way.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tovrin::test {

class TemporaryFolder {
  public:
    /// `prefix` starts the folder's name ("tovrin-bot" gives tovrin-bot-XXXXXX).
    explicit TemporaryFolder(std::string_view prefix = "tovrin-test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace tovrin::test
