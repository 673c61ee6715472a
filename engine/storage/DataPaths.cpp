#include "engine/storage/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The folders chosen for this process (--data-dir, a test's temporary folder): where files
// go, set before a run; no engine's run state lives here, so they stay out of the Engine.
fs::path& DataPathOverride() {
    static fs::path folder;
    return folder;
}

fs::path& AssetsPathOverride() {
    static fs::path folder;
    return folder;
}

/// The variable's value, or empty when it is unset or empty.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

fs::path Absolute(const fs::path& folder) {
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    return error ? folder : absolute.lexically_normal();
}

fs::path HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return fs::temp_directory_path();
}

/// Creates the folder when it is missing; warns once per folder that cannot be made.
void EnsureFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return;
    }
    fs::create_directories(folder, error);
    static fs::path lastWarned;  // only keeps the log from repeating itself
    if (error && folder != lastWarned) {
        Log::Warning("Cannot create the data folder " + folder.string() + ": " + error.message());
        lastWarned = folder;
    }
}

/// Under a test runner (TOVRIN_TEST set) without an explicit folder: a folder of this
/// process's own, removed at exit, so a test that forgets to choose one never reaches a
/// player's data.
fs::path TestRunDataFolder() {
    // Never destroyed: the exit handler below runs after static destructors would have.
    static const fs::path* folder = [] {
        auto* made =
            new fs::path(fs::temp_directory_path() /
                         ("tovrin-test-data-" + std::to_string(static_cast<long>(getpid()))));
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(*folder, ignored);
        });
        return made;
    }();
    return *folder;
}

/// The assets of an installed game, found from the executable's folder (bin/ ->
/// ../share/tovrin) so that an installed tree still works after a move; empty when that folder
/// does not exist, as for a run from the build tree.
fs::path InstalledAssetsPath() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    fs::path folder = (executable.parent_path() / TOVRIN_ASSETS_FROM_EXECUTABLE).lexically_normal();
    return fs::is_directory(folder, error) ? folder : fs::path();
}

}  // namespace

fs::path DataPaths::DefaultPersistentDataPath() {
    // XDG asks to ignore a relative XDG_DATA_HOME.
    fs::path xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.is_absolute()) {
        return (xdg / "tovrin").lexically_normal();
    }
    return Absolute(HomeFolder() / ".local" / "share" / "tovrin");
}

fs::path DataPaths::PersistentDataPath() {
    fs::path folder = DataPathOverride();
    if (folder.empty()) {
        std::string fromEnvironment = Environment("TOVRIN_DATA_DIR");
        if (!fromEnvironment.empty()) {
            folder = Absolute(fromEnvironment);
        } else if (!Environment("TOVRIN_TEST").empty()) {
            folder = TestRunDataFolder();
        } else {
            folder = DefaultPersistentDataPath();
        }
    }
    EnsureFolder(folder);
    return folder;
}

void DataPaths::SetPersistentDataPath(const fs::path& folder) {
    DataPathOverride() = folder.empty() ? fs::path() : Absolute(folder);
}

fs::path DataPaths::AssetsPath() {
    if (!AssetsPathOverride().empty()) {
        return AssetsPathOverride();
    }
    if (std::string fromEnvironment = Environment("TOVRIN_ASSETS_DIR"); !fromEnvironment.empty()) {
        return Absolute(fromEnvironment);
    }
    if (fs::path installed = InstalledAssetsPath(); !installed.empty()) {
        return installed;
    }
    return Absolute(TOVRIN_ASSETS_DIR);
}

void DataPaths::SetAssetsPath(const fs::path& folder) {
    AssetsPathOverride() = folder.empty() ? fs::path() : Absolute(folder);
}

}  // namespace engine
