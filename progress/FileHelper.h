#pragma once
// FileHelper: whole-text files of the framework (the save document, caches), written
// crash-safely (temporary file, flush to disk, rename; see engine/storage/AtomicFile.h) and
// optionally enciphered with AES. Log tag "File".

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

class FileHelper {
  public:
    static constexpr const char* TAG = "File";
    static constexpr const char* SAVE_ERROR_TITLE = "Error";
    static constexpr const char* SAVE_ERROR_MESSAGE =
        "Cannot save data, please check your storage.";
    static constexpr const char* SAVE_ERROR_BUTTON = "OK";

    /// Writes the content (enciphered when `encrypt`) as directory/file, creating the folder
    /// when missing and replacing the old file all at once. On failure logs
    /// "SaveFile error <reason>", shows the storage alert and returns false; the old file is
    /// then untouched.
    static bool SaveFile(const std::filesystem::path& directory, std::string_view file,
                         std::string_view content, bool encrypt);

    /// The file's text, deciphered when `decrypt` (see AES::Decrypt); nullopt when the file is
    /// missing, the empty text (never deciphered) when it is empty.
    static std::optional<std::string> LoadFile(const std::filesystem::path& directory,
                                               std::string_view file, bool decrypt);

    /// Removes the file; true when it is gone afterwards.
    static bool DeleteFile(const std::filesystem::path& directory, std::string_view file);
    static bool IsFileExist(const std::filesystem::path& directory, std::string_view file);
    /// Deletes the documents folder with everything in it.
    static void ClearDocumentFolder();

    /// Whether writes of the live Engine's run flush to disk (default true, again in each new
    /// run). Off only for benchmarks and throw-away data: the rename stays all-or-nothing but
    /// a power loss may lose the last write.
    static void SetSyncToDisk(bool sync);
    static bool SyncToDisk();

    /// Shows a native alert (title, message, button). The native-bridge layer installs it in
    /// its run at start-up; until then (and in a run without one) a failed write is only
    /// logged.
    using AlertPresenter = std::function<void(const std::string& title, const std::string& message,
                                              const std::string& button)>;
    static void SetAlertPresenter(AlertPresenter presenter);
};

}  // namespace tovrin
