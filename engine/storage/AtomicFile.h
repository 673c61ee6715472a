#pragma once
// Whole-file reads and crash-safe whole-file writes.
//
// WriteFileAtomically writes the bytes to a temporary file in the target's folder, flushes it
// to disk, renames it over the target and flushes the folder, so a crash or power loss at any
// instant leaves either the old or the new content under the target's name, never a mix.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Outcome of a file operation; failures carry a readable reason. Never thrown.
struct FileResult {
    bool ok = false;
    std::string error;  ///< empty on success

    explicit operator bool() const { return ok; }
    static FileResult Success() { return {true, {}}; }
    static FileResult Failure(std::string reason) { return {false, std::move(reason)}; }
};

struct AtomicWriteOptions {
    /// Flush the file and its folder to disk (fsync). Turning it off keeps the all-or-nothing
    /// rename but not durability across power loss; for benchmarks and throw-away data.
    bool syncToDisk = true;
    /// Create the target's missing parent folders first.
    bool createFolders = true;
};

/// Replaces the file at `path` with `bytes` as described above. The new file's permission
/// bits are 0600 (player data is private). On failure the old content is untouched and no
/// temporary file is left behind.
FileResult WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                               const AtomicWriteOptions& options = {});

/// The whole content of a regular file; nullopt when it is missing, not a regular file or
/// cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Removes a file; a file that is already absent counts as success.
FileResult RemoveFile(const std::filesystem::path& path);

}  // namespace engine
