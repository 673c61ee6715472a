#pragma once
// Built-in resources: files shipped in the assets folder (DataPaths::AssetsPath()), read by
// a path relative to it, with or without the file's extension ("EnvironmentVariables" finds
// "EnvironmentVariables.json").
//
// Paths use "/" and must stay inside the assets folder: an absolute path or one with a ".."
// part finds nothing (and logs a warning), so outside input can never reach other files.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
  public:
    /// Extensions tried, in this order, after the exact path.
    static constexpr std::array<std::string_view, 4> kTextExtensions = {".json", ".txt", ".tsv",
                                                                        ".csv"};

    /// The full path of the resource: the exact path when it names a regular file, otherwise
    /// the first of path + each of kTextExtensions that does. nullopt when none exists.
    static std::optional<std::filesystem::path> Find(std::string_view path);

    /// The resource's whole content, found as Find does; nullopt when missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view path);

    /// Whether LoadText would find a file for this path.
    static bool Exists(std::string_view path) { return Find(path).has_value(); }

    /// Names (with extension) of the regular files directly in a resources folder, sorted.
    /// An empty path lists the assets folder itself; a missing folder gives an empty list.
    static std::vector<std::string> ListFolder(std::string_view folder);
};

}  // namespace engine
