#pragma once
// The data folder of one benchmarked game: a fresh temporary folder that the game's data path
// points at until it goes.

#include <filesystem>
#include <string_view>

#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"

namespace tovrin::bench {

class BenchDataFolder {
  public:
    /// In memory by default, where the system has a memory file system: a save's flush to disk
    /// is the disk's speed, not the game's.
    explicit BenchDataFolder(std::string_view prefix, const std::filesystem::path& base =
                                                          engine::TemporaryFolder::MemoryBase())
        : folder_(prefix, base) {
        engine::DataPaths::SetPersistentDataPath(folder_.path());
    }
    ~BenchDataFolder() { engine::DataPaths::SetPersistentDataPath({}); }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

  private:
    engine::TemporaryFolder folder_;
};

}  // namespace tovrin::bench
