/*
 * Loads, saves and removes the save document together with its backup. Read tries the main file
 * and turns to the backup only if that gives no document; ReadPath fetches the text and Decode
 * decides between plain JSON and enciphered text. Failures are returned as data in
 * SaveFileReading, and SetAsideUnreadable later uses them to choose which files to rename. Write
 * first makes the current file the backup and then replaces it, so unreadable files have to be set
 * aside before the next Write.
 */
#include "progress/SaveDocumentFile.h"

#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "frame/QoDebug.h"
#include "progress/AES.h"
#include "progress/DateTime.h"
#include "progress/FileHelper.h"
#include "progress/SaveData.h"

namespace tovrin {

SaveDocumentFile::SaveDocumentFile(std::filesystem::path directory, std::string fileName)
    : directory_(std::move(directory)), fileName_(std::move(fileName)) {}

SaveFileReading SaveDocumentFile::Decode(std::string_view text, std::string_view key) {
    SaveFileReading reading;
    reading.present = true;
    if (text.empty()) {
        reading.problem = "the file is empty";
        return reading;
    }
    if (!AES::IsBase64String(text)) {
        // A JSON object starts with '{', which Base64 never holds.
        reading.document = SaveData::ParseDocument(text);
        if (!reading.document)
            reading.problem = "the text is not a JSON object";
        return reading;
    }
    // Set before deciphering, so a reading that fails below still tells that the text was taken as
    // enciphered.
    reading.enciphered = true;
    const AES::Result plain = AES::DecryptWithKey(text, key);
    if (!plain.text) {
        reading.problem =
            "the text does not decipher with the configured key (" + plain.error + ")";
        return reading;
    }
    reading.document = SaveData::ParseDocument(*plain.text);
    if (!reading.document)
        reading.problem = "the deciphered text is not a JSON object";
    return reading;
}

SaveFileReading SaveDocumentFile::ReadPath(const std::filesystem::path& path,
                                           std::string_view key) {
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text) {
        // With an error code, exists returns false instead of throwing, so a path whose state
        // cannot be determined counts as missing.
        std::error_code error;
        SaveFileReading reading;
        // A file that exists but cannot be read (permissions) counts as unreadable.
        reading.present = std::filesystem::exists(path, error);
        if (reading.present)
            reading.problem = "the file cannot be opened";
        return reading;
    }
    return Decode(*text, key);
}

SaveDocumentRead SaveDocumentFile::Read(std::string_view key) const {
    SaveDocumentRead read;
    read.main = ReadPath(MainPath(), key);
    if (read.main.document) {
        read.source = SaveDocumentSource::Main;
        read.document = *read.main.document;
        return read;
    }
    // Reached only without a main document. Otherwise backup keeps present = false,
    // BackupUnreadable is false, and SetAsideUnreadable leaves that file alone.
    read.backup = ReadPath(BackupPath(), key);
    if (read.backup.document) {
        read.source = SaveDocumentSource::Backup;
        read.document = *read.backup.document;
    }
    return read;
}

// Moving an unreadable main file away protects a good backup: KeepBackup then finds no main file
// and returns early, instead of replacing the backup with the unreadable content.
SaveDocumentFile::SetAside SaveDocumentFile::SetAsideUnreadable(
    const SaveDocumentRead& read) const {
    SetAside moved;
    // Taken once, so both files of one reading get the same number in their new names.
    const std::string ticks = std::to_string(DateTime::UtcNow().Ticks());
    const auto setAside = [&](const std::filesystem::path& path) -> std::filesystem::path {
        std::filesystem::path target = path;
        target += UNREADABLE_SUFFIX + ticks;
        std::error_code error;
        std::filesystem::rename(path, target, error);
        if (!error)
            return target;
        QoDebug::LogError(SaveData::TAG, "Could not keep the unreadable file " + path.string() +
                                             " aside: " + error.message());
        // An empty path also stands for a file that needed no move; the log entry tells the two
        // apart.
        return {};
    };
    if (read.MainUnreadable())
        moved.main = setAside(MainPath());
    if (read.BackupUnreadable())
        moved.backup = setAside(BackupPath());
    return moved;
}

void SaveDocumentFile::KeepBackup() const {
    std::error_code error;
    // On a first write, or after the main file was set aside, there is nothing to keep and an
    // existing backup stays.
    if (!std::filesystem::is_regular_file(MainPath(), error))
        return;
    // The backup must name the old content even after the rename below replaces the file:
    // a hard link shares it at the cost of two directory entries.
    std::filesystem::remove(BackupPath(), error);
    // Creating a link fails if the name is already taken, which is why the old backup is removed
    // first.
    std::filesystem::create_hard_link(MainPath(), BackupPath(), error);
    if (!error)
        return;
    const std::optional<std::string> old = engine::ReadFile(MainPath());
    engine::AtomicWriteOptions options;
    options.syncToDisk = FileHelper::SyncToDisk();
    // A failed copy is only logged, and Write still goes on to store the new document.
    if (!old || !engine::WriteFileAtomically(BackupPath(), *old, options)) {
        QoDebug::LogError(SaveData::TAG, "Could not keep a backup of " + MainPath().string());
    }
}

bool SaveDocumentFile::Write(std::string_view text, bool encrypt) const {
    KeepBackup();
    return FileHelper::SaveFile(directory_, fileName_, text, encrypt);
}

// The backup has to go too, or the next Read would bring the deleted document back. Files set
// aside earlier remain.
void SaveDocumentFile::Delete() const {
    FileHelper::DeleteFile(directory_, fileName_);
    FileHelper::DeleteFile(directory_, fileName_ + BACKUP_SUFFIX);
}

}  // namespace tovrin
