#pragma once
// SaveDocumentFile: the save document on disk, kept so that no write and no crash ever loses
// the last good document.
//
//   <dir>/saveData                  the document (AES text or plain JSON)
//   <dir>/saveData.bak              the document before the last write
//   <dir>/saveData.unreadable-<n>   a file that did not read, kept aside for support
//
// Write: the current file becomes the backup (hard link, or a copy where links fail), then the
// new text replaces the file atomically (temporary file, flush, rename). A crash at any instant
// leaves the old or the new document under the file's name, and the backup holds the one
// before.
// Read: the file if it reads, else the backup, else nothing. A file reads when it is a JSON
// object, or Base64 text that deciphers with the key into one; this does not depend on the
// encryption switch, so a plain file loads when enciphering is on and an enciphered one when
// it is off. Read never changes anything on disk; SetAsideUnreadable renames what did not read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/JsonValue.h"

namespace tovrin {

enum class SaveDocumentSource { None = 0, Main = 1, Backup = 2 };

/// One file's reading.
struct SaveFileReading {
    bool present = false;
    std::optional<JsonDictionary> document;  ///< set when the file reads
    bool enciphered = false;                 ///< it was AES text
    std::string problem;                     ///< why it does not read
};

/// What Read found.
struct SaveDocumentRead {
    SaveDocumentSource source = SaveDocumentSource::None;
    JsonDictionary document;  ///< empty when source is None
    SaveFileReading main;
    SaveFileReading backup;
    /// Files present that do not read.
    bool MainUnreadable() const { return main.present && !main.document; }
    bool BackupUnreadable() const { return backup.present && !backup.document; }
};

class SaveDocumentFile {
  public:
    static constexpr const char* BACKUP_SUFFIX = ".bak";
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable-";

    SaveDocumentFile(std::filesystem::path directory, std::string fileName);

    std::filesystem::path MainPath() const { return directory_ / fileName_; }
    std::filesystem::path BackupPath() const { return directory_ / (fileName_ + BACKUP_SUFFIX); }

    /// Reads the document (read-only) with the AES key for enciphered files.
    SaveDocumentRead Read(std::string_view key) const;

    /// Where SetAsideUnreadable put the files (empty when it did not move one).
    struct SetAside {
        std::filesystem::path main;
        std::filesystem::path backup;
    };
    /// Renames the unreadable files of a reading to "<name>.unreadable-<ticks>". Failures are
    /// logged.
    SetAside SetAsideUnreadable(const SaveDocumentRead& read) const;

    /// Keeps the current file as the backup, then writes the text (enciphered when `encrypt`)
    /// through FileHelper::SaveFile. False when the file could not be written.
    bool Write(std::string_view text, bool encrypt) const;

    /// Removes the file and its backup.
    void Delete() const;

    /// Reads one file's text (see the file comment).
    static SaveFileReading Decode(std::string_view text, std::string_view key);
    /// Reads the file at path; `present` is false when it is missing.
    static SaveFileReading ReadPath(const std::filesystem::path& path, std::string_view key);

  private:
    void KeepBackup() const;

    std::filesystem::path directory_;
    std::string fileName_;
};

}  // namespace tovrin
