/*
 * Joins folder and file name, passes the text through the cipher when asked, and leaves the disk
 * work to the engine's storage functions. Failures come back as return values, and most are also
 * logged under one tag. The flush setting and the alert belong to the current engine run, so they
 * are looked up at each use.
 */
#include "progress/FileHelper.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "frame/QoDebug.h"
#include "progress/AES.h"
#include "progress/Paths.h"

namespace tovrin {

namespace {

/// The file settings of the live Engine's run.
struct FileSettings {
    bool syncToDisk = true;
    FileHelper::AlertPresenter alert;
};

/// The run's settings; the defaults (flush, no alert) when nothing was set in it.
FileSettings Settings() {
    // Reading copes with a null pointer by using defaults, while the setters go through
    // CurrentExtension, which gives them a reference to change.
    const FileSettings* settings = engine::FindCurrentExtension<FileSettings>();
    return settings ? *settings : FileSettings{};
}

}  // namespace

bool FileHelper::SaveFile(const std::filesystem::path& directory, std::string_view file,
                          std::string_view content, bool encrypt) {
    const std::string text = encrypt ? AES::Encrypt(std::string(content)) : std::string(content);
    engine::AtomicWriteOptions options;
    const FileSettings settings = Settings();
    options.syncToDisk = settings.syncToDisk;
    options.createFolders = true;
    const engine::FileResult result =
        engine::WriteFileAtomically(Paths::Combine(directory, file), text, options);
    if (result)
        return true;
    QoDebug::LogError(TAG, "SaveFile error " + result.error);
    // An empty std::function throws when called, so the alert is tested first.
    if (settings.alert)
        settings.alert(SAVE_ERROR_TITLE, SAVE_ERROR_MESSAGE, SAVE_ERROR_BUTTON);
    return false;
}

std::optional<std::string> FileHelper::LoadFile(const std::filesystem::path& directory,
                                                std::string_view file, bool decrypt) {
    std::optional<std::string> text = engine::ReadFile(Paths::Combine(directory, file));
    // Empty text skips the cipher because AES::Decrypt would log an error for it.
    if (!text || text->empty() || !decrypt)
        return text;
    return AES::Decrypt(*text);
}

bool FileHelper::DeleteFile(const std::filesystem::path& directory, std::string_view file) {
    const engine::FileResult result = engine::RemoveFile(Paths::Combine(directory, file));
    if (!result)
        QoDebug::LogError(TAG, "DeleteFile error " + result.error);
    return static_cast<bool>(result);
}

bool FileHelper::IsFileExist(const std::filesystem::path& directory, std::string_view file) {
    std::error_code error;
    // The error_code overload does not throw; a missing path or a folder gives false.
    return std::filesystem::is_regular_file(Paths::Combine(directory, file), error);
}

void FileHelper::ClearDocumentFolder() {
    std::error_code error;
    // A folder that does not exist is not an error for remove_all, so nothing is logged then.
    std::filesystem::remove_all(Paths::DocumentsDirectory(), error);
    if (error)
        QoDebug::LogError(TAG, "ClearDocumentFolder error " + error.message());
}

void FileHelper::SetSyncToDisk(bool sync) {
    engine::CurrentExtension<FileSettings>().syncToDisk = sync;
}

bool FileHelper::SyncToDisk() {
    return Settings().syncToDisk;
}

void FileHelper::SetAlertPresenter(AlertPresenter presenter) {
    engine::CurrentExtension<FileSettings>().alert = std::move(presenter);
}

}  // namespace tovrin
