#include "engine/storage/DataPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/storage/ServiceLog.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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
    static fs::path lastWarned;
    if (error && folder != lastWarned) {
        service_log::Warning("Cannot create the data folder " + folder.string() + ": " +
                             error.message());
        lastWarned = folder;
    }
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
        folder = fromEnvironment.empty() ? DefaultPersistentDataPath() : Absolute(fromEnvironment);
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
    std::string fromEnvironment = Environment("TOVRIN_ASSETS_DIR");
    return Absolute(fromEnvironment.empty() ? fs::path(TOVRIN_ASSETS_DIR)
                                            : fs::path(fromEnvironment));
}

void DataPaths::SetAssetsPath(const fs::path& folder) {
    AssetsPathOverride() = folder.empty() ? fs::path() : Absolute(folder);
}

}  // namespace engine
