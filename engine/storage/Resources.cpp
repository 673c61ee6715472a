/*
 * Resolves resource names to files below the assets folder and reads or lists them. Find and
 * ListFolder pass names through InsideAssets, and LoadText builds on Find. The assets folder is
 * looked up again on each call, so a changed override takes effect at once. Missing files and
 * refused paths give an empty result rather than an exception.
 */
#include "engine/storage/Resources.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPaths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The path below the assets folder, or nullopt when it would leave it.
std::optional<fs::path> InsideAssets(std::string_view path) {
    fs::path relative(path);
    // Joining an absolute path with / would discard the assets folder altogether. Any ".." part is
    // refused, even in "a/../b", which would end up inside.
    bool escapes = relative.is_absolute() || relative.has_root_path() ||
                   std::any_of(relative.begin(), relative.end(),
                               [](const fs::path& part) { return part == ".."; });
    if (escapes) {
        Log::Warning("Resource path outside the resources folder refused: " + std::string(path));
        return std::nullopt;
    }
    return DataPaths::AssetsPath() / relative;
}

bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::optional<fs::path> Resources::Find(std::string_view path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::optional<fs::path> exact = InsideAssets(path);
    if (!exact) {
        return std::nullopt;
    }
    if (IsRegularFile(*exact)) {
        return exact;
    }
    // Tried only after the exact name, and in list order, so the first extension with a matching
    // file wins.
    for (std::string_view extension : kTextExtensions) {
        fs::path candidate = *exact;
        // += appends to the name and keeps what is there: "map.v2" plus ".txt" gives "map.v2.txt",
        // where replace_extension would give "map.txt".
        candidate += extension;
        if (IsRegularFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<fs::path> found = Find(path);
    return found ? ReadFile(*found) : std::nullopt;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    // An empty name means the assets folder itself here, whereas Find treats it as not found.
    std::optional<fs::path> full = folder.empty() ? DataPaths::AssetsPath() : InsideAssets(folder);
    std::vector<std::string> names;
    std::error_code error;
    if (!full || !fs::is_directory(*full, error)) {
        return names;
    }
    // The error_code forms keep this from throwing; a failed step ends the loop and the names
    // gathered so far are returned.
    for (fs::directory_iterator it(*full, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) {
            names.push_back(it->path().filename().string());
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable. The comparison is by
    // character, which puts "level10" before "level2".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
