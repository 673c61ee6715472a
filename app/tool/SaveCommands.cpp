// tovrin-tool save ...: reading a player's save document for support. Never writes: an
// unreadable document is reported, not repaired.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/tool/ToolCommand.h"
#include "engine/storage/DataPaths.h"
#include "frame/EnvironmentVariables.h"
#include "progress/DateTime.h"
#include "progress/Json.h"
#include "progress/SaveData.h"
#include "progress/SaveDataHelper.h"
#include "progress/SaveDocumentFile.h"
#include "progress/SaveDocumentView.h"

namespace tovrin::tool {
namespace {

// After a successful parse at most one of the two paths is set. With neither set, DataFolder picks
// the folder.
struct ShowOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> file;
    bool json = false;
};

/// Parses the arguments; nullopt (after a message) when they are wrong.
std::optional<ShowOptions> ParseShowOptions(const std::vector<std::string>& args,
                                            std::ostream& err) {
    ShowOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            options.json = true;
        } else if ((arg == "--data-dir" || arg == "--file") && i + 1 < args.size()) {
            (arg == "--file" ? options.file : options.dataDir) = args[++i];
        } else {
            // Also reached by --file or --data-dir as the last argument, because the branch above
            // asks for a following value. The message then names the option itself.
            err << "tovrin-tool save show: unexpected argument '" << arg << "'\n";
            return std::nullopt;
        }
    }
    // Tested after the loop so that the conflict is found whichever option came first.
    if (options.dataDir && options.file) {
        err << "tovrin-tool save show: give --data-dir or --file, not both\n";
        return std::nullopt;
    }
    return options;
}

/// The data folder without creating anything: --data-dir, $TOVRIN_DATA_DIR, the default.
std::filesystem::path DataFolder(const ShowOptions& options) {
    // The first source that applies wins, so an explicit option overrides the environment, and the
    // environment overrides the default.
    if (options.dataDir)
        return *options.dataDir;
    if (const char* fromEnvironment = std::getenv("TOVRIN_DATA_DIR")) {
        // A variable that is set but empty starts with the terminating zero and counts as unset.
        // Otherwise the path would be empty and the search would run relative to the current
        // folder.
        if (*fromEnvironment)
            return fromEnvironment;
    }
    return engine::DataPaths::DefaultPersistentDataPath();
}

// A document that was found, together with where it came from. Report and PrintText dereference
// reading.document without a test, so a Shown may reach them only after the reading is known to
// hold one.
struct Shown {
    std::filesystem::path path;
    std::string origin;  ///< "main", "backup" or "file"
    SaveFileReading reading;
};

void PrintText(const Shown& shown, std::ostream& out) {
    const SaveData document(*shown.reading.document);
    out << "file: " << shown.path.string() << " (" << shown.origin << ")\n";
    out << "enciphered: " << (shown.reading.enciphered ? "yes" : "no") << "\n";
    // The key is looked up first because a document need not have it. Its absence is printed as
    // "none" and LastUpdateTime is not asked at all.
    if (document.rawData.Contains(SaveData::LAST_UPDATE_TIME_KEY)) {
        const DateTime updated = document.LastUpdateTime();
        out << "last update: " << updated.ToText() << " (ticks " << updated.Ticks() << ")\n";
    } else {
        out << "last update: none\n";
    }
    // Entries flagged raw are marked after their key. Values go through the JSON serialiser, so
    // strings are quoted and a nested value stays on the entry's own line.
    for (const SaveEntryView& entry : SaveDocumentView::Entries(document.rawData)) {
        out << entry.key << (entry.raw ? " (raw)" : "") << " = " << Json::Serialize(entry.value)
            << "\n";
    }
}

// Both ways of finding a document end here. By now the reading has succeeded, so the status is 0
// in both forms.
int Report(const Shown& shown, bool json, std::ostream& out) {
    if (json) {
        // The JSON form holds only the document's entries. The path, the origin and the enciphered
        // flag are part of the text form alone.
        const auto entries = SaveDocumentView::Entries(*shown.reading.document);
        out << Json::Serialize(SaveDocumentView::CallerKeyObject(entries)) << "\n";
    } else {
        PrintText(shown, out);
    }
    return 0;
}

// Has two routes: a single named file, or the main and backup pair of a data folder. The first
// reports just that file and has no fallback, while the second may show the backup.
int RunShow(ToolInvocation& call) {
    const std::optional<ShowOptions> options = ParseShowOptions(call.args, call.err);
    if (!options)
        return 1;
    const std::string& key = EnvironmentVariables::Current().SaveDataAesKey();
    if (options->file) {
        Shown shown{*options->file, "file", SaveDocumentFile::ReadPath(*options->file, key)};
        // Presence is checked before the document, so a wrong path and a file that exists but
        // cannot be decoded give different messages.
        if (!shown.reading.present) {
            call.err << "tovrin-tool save show: no file " << options->file->string() << "\n";
            return 1;
        }
        if (!shown.reading.document) {
            call.err << "tovrin-tool save show: " << options->file->string()
                     << " is unreadable: " << shown.reading.problem << "\n";
            return 1;
        }
        return Report(shown, options->json, call.out);
    }
    // The object is given the Documents folder and the base name, and it supplies the paths of
    // both the main file and the backup used in the messages below.
    const SaveDocumentFile file(DataFolder(*options) / "Documents", SaveDataHelper::FILENAME);
    const SaveDocumentRead read = file.Read(key);
    // Printed even when the backup can stand in, so support staff learn that the main file is
    // damaged although the command goes on and returns 0.
    if (read.MainUnreadable()) {
        call.err << "tovrin-tool save show: " << file.MainPath().string()
                 << " is unreadable: " << read.main.problem << "\n";
    }
    if (read.BackupUnreadable()) {
        call.err << "tovrin-tool save show: " << file.BackupPath().string()
                 << " is unreadable: " << read.backup.problem << "\n";
    }
    if (read.source == SaveDocumentSource::None) {
        // The message is limited to the case in which neither file exists. A file that is there
        // but did not read has its own report above, and "no save document" would contradict it.
        if (!read.main.present && !read.backup.present) {
            call.err << "tovrin-tool save show: no save document in "
                     << file.MainPath().parent_path().string() << "\n";
        }
        return 1;
    }
    // One flag selects the path, the label and the reading, so the three cannot disagree about
    // which file is being shown.
    const bool fromMain = read.source == SaveDocumentSource::Main;
    return Report({fromMain ? file.MainPath() : file.BackupPath(), fromMain ? "main" : "backup",
                   fromMain ? read.main : read.backup},
                  options->json, call.out);
}

// Adds the command to the table during static initialisation. Both words of the path are needed to
// reach RunShow.
const ToolCommandRegistration show{
    {{"save", "show"},
     "save show [--data-dir DIR | --file PATH] [--json]",
     "Prints the save document of a data folder (DIR/Documents/saveData; without options the\n"
     "folder of $TOVRIN_DATA_DIR or the default data folder) or of one file: which file it\n"
     "came from (main, or backup when the main file does not read), whether it was\n"
     "enciphered, the last update time and every key with its value, masked numbers\n"
     "unmasked. Enciphered files are read with the configured key. --json prints one object\n"
     "from key to value. Nothing is ever written; an unreadable document exits with 1.\n",
     RunShow}};

}  // namespace
}  // namespace tovrin::tool
