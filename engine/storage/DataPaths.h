#pragma once
// Where the engine keeps files: the per-user data folder (preferences, save files, caches)
// and the folder of built-in resources shipped with the game.
//
// Each folder is chosen, first match wins, from: the setter (the app calls it for
// --data-dir), the environment variable, the default. Tests point both at temporary
// folders so they never touch a real player's data.

#include <filesystem>

namespace engine {

class DataPaths {
  public:
    /// The persistent data folder, created (with its parents) when missing. Chosen from
    /// SetPersistentDataPath, then $TOVRIN_DATA_DIR, then DefaultPersistentDataPath(); except
    /// that under the test runner ($TOVRIN_TEST set) the last is replaced by a temporary
    /// folder of the process's own, removed at exit. Always an absolute path. A folder that
    /// cannot be created is still returned (with one warning); writes into it then fail and
    /// report it.
    static std::filesystem::path PersistentDataPath();

    /// Overrides the data folder for the rest of the process (relative paths are taken from
    /// the current folder now). An empty path removes the override.
    static void SetPersistentDataPath(const std::filesystem::path& folder);

    /// The built-in resources folder: SetAssetsPath, then $TOVRIN_ASSETS_DIR, then the
    /// installed copy found from the executable's folder (<exe dir>/../share/tovrin), then the
    /// source tree's (compile-time TOVRIN_ASSETS_DIR) for a run from the build tree.
    /// Absolute; not created.
    static std::filesystem::path AssetsPath();

    /// Overrides the resources folder; an empty path removes the override.
    static void SetAssetsPath(const std::filesystem::path& folder);

    /// The player's data folder: $XDG_DATA_HOME/tovrin (when absolute), else
    /// ~/.local/share/tovrin.
    static std::filesystem::path DefaultPersistentDataPath();
};

}  // namespace engine
