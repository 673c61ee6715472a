#pragma once
// A fresh folder of its own under a base folder (the system's temporary folder unless told),
// removed with everything in it when the object goes. Tests, benchmarks and the level check
// of the developer tool give each game they run a data folder this way.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class TemporaryFolder {
  public:
    /// `prefix` starts the folder's name ("tovrin-bot" gives tovrin-bot-XXXXXX).
    explicit TemporaryFolder(std::string_view prefix = "tovrin-test",
                             const std::filesystem::path& base = SystemBase()) {
        std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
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

    /// The system's temporary folder.
    static std::filesystem::path SystemBase() { return std::filesystem::temp_directory_path(); }
    /// A folder in memory where the system has a memory file system (/dev/shm), otherwise the
    /// system's temporary folder: for runs whose file flushes should not measure the disk.
    static std::filesystem::path MemoryBase() {
        std::error_code error;
        return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : SystemBase();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace engine
