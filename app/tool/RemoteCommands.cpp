// tovrin-tool sign / flight ...: support staff's checks of signed requests and Flight replies,
// and the designers' build of a Flight reply from tab-separated tables.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/tool/ToolCommand.h"
#include "engine/storage/AtomicFile.h"
#include "frame/QoDebug.h"
#include "progress/Json.h"
#include "remote/FlightServerResponseParser.h"
#include "remote/FlightTableBuilder.h"
#include "remote/RequestSignature.h"

namespace tovrin::tool {
namespace {

// ---- sign ------------------------------------------------------------------------------

constexpr const char* kSign = "tovrin-tool sign";

// What ReadSignOptions hands to RunSign once the arguments have passed its checks: a non-empty key
// and fields in which no name occurs twice.
struct SignOptions {
    std::string privateKey;
    RequestParameters fields;
};

/// The private key from --private-key KEY or the first line of --private-key-file FILE.
bool ReadPrivateKeyOption(const std::vector<std::string>& args, std::size_t& i, std::string& key,
                          std::ostream& err) {
    const std::string& option = args[i];
    // The key option must be followed by another argument. Whatever follows is taken as the value,
    // even text that begins with "--" or holds "=".
    if (i + 1 >= args.size()) {
        err << kSign << ": " << option << " needs a value\n";
        return false;
    }
    // Moving i forward here also moves the loop in ReadSignOptions, because i is a reference.
    // Without that, the loop would read the key again as a NAME=VALUE field.
    const std::string& value = args[++i];
    if (option == "--private-key") {
        key = value;
        return true;
    }
    // Any option other than --private-key is treated as the file form, so the caller must pass
    // only the two key options to this function.
    const std::optional<std::string> text = engine::ReadFile(value);
    if (!text) {
        err << kSign << ": cannot read the key file '" << value << "'\n";
        return false;
    }
    // Cuts at the first CR or LF, so a file with Windows line ends leaves no stray "\r" in the
    // key: "abc\r\nnote" gives "abc". With no line break find_first_of returns npos and the whole
    // text is the key. A file that starts with a line break gives an empty key, which
    // ReadSignOptions refuses later.
    key = text->substr(0, text->find_first_of("\r\n"));
    return true;
}

// Walks the arguments once, in any order, and stops at the first bad one with a message on err.
// Key options and fields may be mixed, and the key is checked only after the loop, when all of
// them have been seen.
std::optional<SignOptions> ReadSignOptions(const std::vector<std::string>& args,
                                           std::ostream& err) {
    SignOptions options;
    bool keyGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The key options are tested before the search for "=", and their value is consumed with
        // them, so a key that contains "=" is never split into a field.
        if (arg == "--private-key" || arg == "--private-key-file") {
            if (!ReadPrivateKeyOption(args, i, options.privateKey, err))
                return std::nullopt;
            // If a key is given more than once, each one overwrites the last, so the final one is
            // used for the signature.
            keyGiven = true;
            continue;
        }
        // Only the first "=" separates, so the value may contain more of them: "token=a=b" becomes
        // the name "token" with the value "a=b", and "note=" becomes "note" with an empty value.
        const std::size_t equals = arg.find('=');
        if (equals == std::string::npos) {
            err << kSign << ": '" << arg << "' is not NAME=VALUE\n";
            return std::nullopt;
        }
        // Add returns false for a name it already holds. A repeated field ends the command here,
        // so no signature is made from an ambiguous set of values.
        if (!options.fields.Add(arg.substr(0, equals), arg.substr(equals + 1))) {
            err << kSign << ": field '" << arg.substr(0, equals) << "' given twice\n";
            return std::nullopt;
        }
    }
    // keyGiven alone is not enough: --private-key "" or a key file with an empty first line sets
    // it and still leaves no key to sign with.
    if (!keyGiven || options.privateKey.empty()) {
        err << kSign << ": a non-empty --private-key KEY (or --private-key-file FILE) is needed\n";
        return std::nullopt;
    }
    return options;
}

// Reads the options, computes the digest and prints it alone on out. Messages go to err, so a
// script can capture the signature without filtering.
int RunSign(ToolInvocation& call) {
    const std::optional<SignOptions> options = ReadSignOptions(call.args, call.err);
    if (!options)
        return 1;
    const std::string signature = RequestSignature::Compute(options->fields, options->privateKey);
    // An empty string is how a failed computation shows itself here. It has to be caught before
    // printing, or the command would output a blank line and exit with 0.
    if (signature.empty()) {
        call.err << kSign << ": the digest could not be computed\n";
        return 1;
    }
    call.out << signature << "\n";
    return 0;
}

// ---- flight parse ----------------------------------------------------------------------

constexpr const char* kParse = "tovrin-tool flight parse";

/// Sends QoDebug lines to the command's error stream while it lives.
class LogToStream {
  public:
    // SetSink installs the new sink and returns the one it replaces, which is kept for the
    // destructor. The lambda holds a reference to err, so the stream must outlive this object.
    explicit LogToStream(std::ostream& err)
        : previous_(QoDebug::SetSink(
              [&err](LogChannel, const std::string& line) { err << line << "\n"; })) {}
    // Puts the earlier sink back on every way out of the scope, so no sink is left behind that
    // refers to a stream of a finished command.
    ~LogToStream() { QoDebug::SetSink(previous_); }
    // Copying is forbidden because each copy would restore the previous sink in its own
    // destructor, the first of them while another copy still counts on its sink being active.
    LogToStream(const LogToStream&) = delete;
    LogToStream& operator=(const LogToStream&) = delete;

  private:
    QoDebug::Sink previous_;
};

// Builds the JSON object of one table for PrintJson. Rows form a list, which keeps their order in
// the table, and the key stands beside the columns, so a reader need not know the key column's
// name to find it.
JsonValue TableJson(const FlightTableData& table) {
    JsonList rows;
    rows.reserve(table.Count());
    for (const FlightRowData& row : table) {
        JsonDictionary columns;
        for (const auto& [name, value] : row.Data()) columns.Set(name, JsonValue(value));
        JsonDictionary entry;
        entry.Set("key", JsonValue(row.Key()));
        entry.Set("columns", JsonValue(std::move(columns)));
        rows.emplace_back(std::move(entry));
    }
    JsonDictionary object;
    object.Set("tableName", JsonValue(table.TableName()));
    object.Set("primaryKeyName", JsonValue(table.PrimaryKeyName()));
    object.Set("rows", JsonValue(std::move(rows)));
    return JsonValue(std::move(object));
}

// Collects the tables into a list, not a dictionary, so the output follows the iteration order of
// the map. The whole document is built first and then written as one line.
void PrintJson(const FlightDataMap& tables, std::int32_t flight, const std::string& hash,
               std::ostream& out) {
    JsonList list;
    for (const auto& table : tables) list.push_back(TableJson(*table));
    JsonDictionary root;
    root.Set("flight", JsonValue(static_cast<std::int64_t>(flight)));
    root.Set("lastUpdateHash", JsonValue(hash));
    root.Set("tables", JsonValue(std::move(list)));
    out << Json::Serialize(JsonValue(std::move(root))) << "\n";
}

// The readable counterpart of PrintJson, with the same tables, rows and columns in the same order.
// Counts choose their own word form: 1 gives "1 table", while 0 and 2 give "0 tables" and "2
// tables".
void PrintSummary(const FlightDataMap& tables, std::int32_t flight, const std::string& hash,
                  std::ostream& out) {
    out << "flight " << flight << ", last update hash \"" << hash << "\", " << tables.size()
        << (tables.size() == 1 ? " table\n" : " tables\n");
    for (const auto& table : tables) {
        out << "\n"
            << table->TableName() << " (key column " << table->PrimaryKeyName() << ", "
            << table->Count() << (table->Count() == 1 ? " row)\n" : " rows)\n");
        for (const FlightRowData& row : *table) {
            out << "  " << row.Key() << ":";
            for (const auto& [name, value] : row.Data()) out << " " << name << "=" << value;
            out << "\n";
        }
    }
}

// Checks the arguments, reads the file, parses it and prints it in one of two forms. Each failure
// has its own message on err and returns 1 before anything is printed to out.
int RunFlightParse(ToolInvocation& call) {
    bool json = false;
    std::optional<std::string> file;
    for (const std::string& arg : call.args) {
        // The tests depend on their order: options first, then a second file, then the first file.
        // The length test lets a lone "-" through as a file name, while "-x" is an unknown option.
        if (arg == "--json") {
            json = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            call.err << kParse << ": unknown option '" << arg << "'\n";
            return 1;
        } else if (file) {
            call.err << kParse << ": expected one FILE argument\n";
            return 1;
        } else {
            file = arg;
        }
    }
    if (!file) {
        call.err << kParse << ": missing FILE (a Flight reply or the cache file flight.txt)\n";
        return 1;
    }
    const std::optional<std::string> text = engine::ReadFile(*file);
    if (!text) {
        call.err << kParse << ": cannot read '" << *file << "'\n";
        return 1;
    }
    // Must exist before ParseFlight runs, so that lines logged during parsing reach err. Being
    // declared outside the try, it is still active while a rejection is reported.
    LogToStream logs(call.err);
    std::int32_t flight = 0;
    std::string hash;
    try {
        // flight and hash are output arguments that the parser fills along with the returned
        // tables, so they are meaningful only after this call has returned normally.
        const FlightDataMap tables = FlightServerResponseParser::ParseFlight(*text, flight, hash);
        json ? PrintJson(tables, flight, hash, call.out)
             : PrintSummary(tables, flight, hash, call.out);
    } catch (const FlightReplyError& rejected) {
        // Only a rejected reply is turned into this message. Other exceptions pass through to
        // main, which prints their text and also returns 1.
        call.err << kParse << ": rejected: " << rejected.what() << "\n";
        return 1;
    }
    return 0;
}

// ---- flight build ----------------------------------------------------------------------

constexpr const char* kBuild = "tovrin-tool flight build";

// Runs in three steps: read the folder, convert the tables to a reply, write the file. OUT is not
// touched until the first two have succeeded.
int RunFlightBuild(ToolInvocation& call) {
    // This command has no options of its own, so a leading "-" is refused in both places. A
    // mistyped "--json" is thus not taken for a folder or an output file.
    if (call.args.size() != 2 || call.args[0].starts_with("-") || call.args[1].starts_with("-")) {
        call.err << kBuild << ": expected DIR OUT\n";
        return 1;
    }
    const FlightBuildResult result = FlightTableBuilder::ReadFolder(call.args[0]);
    // Warnings are printed before the check for errors, so they appear for a failed build as well
    // as for a successful one.
    for (const std::string& warning : result.warnings) call.err << "warning: " << warning << "\n";
    if (!result.ok()) {
        // All collected errors are listed, not only the first, so a designer can correct several
        // cells before the next run.
        for (const FlightBuildError& error : result.errors) {
            call.err << "error: " << error.ToString() << "\n";
        }
        call.err << kBuild << ": " << result.errors.size()
                 << (result.errors.size() == 1 ? " error" : " errors") << ", nothing written\n";
        return 1;
    }
    const FlightReplyContent content = FlightTableBuilder::ToReply(result.tables);
    // The reply is serialised completely before the write starts. The result converts to false on
    // failure and then carries the reason in its error member.
    const engine::FileResult written =
        engine::WriteFileAtomically(call.args[1], FlightReplyWriter::Write(content));
    if (!written) {
        call.err << kBuild << ": cannot write '" << call.args[1] << "': " << written.error << "\n";
        return 1;
    }
    call.out << "wrote " << call.args[1] << ": " << result.tables.size() << " tables, "
             << content.summaryData.size() << " rows\n";
    return 0;
}

// The object exists for the effect of its constructor, which adds the command to the table in
// main.cpp before main runs. Nothing refers to it by name afterwards.
const ToolCommandRegistration kSignCommand{{
    {"sign"},
    "sign --private-key KEY NAME=VALUE...",
    "Prints the request signature the game sends for these form fields: the MD5 digest of\n"
    "the values in the culture-aware order of their names, followed by the private key.\n"
    "Each argument is split at its first \"=\". --private-key-file FILE reads the key from\n"
    "the first line of a file instead (keeps it out of the shell history).\n",
    RunSign,
}};

// Both path words must match before this command is chosen, so "flight" alone is reported as an
// unknown command. The --help option is answered by main and never reaches RunFlightParse.
const ToolCommandRegistration kFlightParseCommand{{
    {"flight", "parse"},
    "flight parse [--json] FILE",
    "Reads a Flight download reply (or the cache file flight.txt) with the game's parser and\n"
    "prints its tables and rows. --json prints {\"flight\", \"lastUpdateHash\", \"tables\":\n"
    "[{\"tableName\", \"primaryKeyName\", \"rows\": [{\"key\", \"columns\"}]}]} with tables in\n"
    "order of creation. A reply the game would reject exits with status 1 and the reason.\n",
    RunFlightParse,
}};

// Shares its first word with the parse command and is told apart by the second, so neither path is
// a prefix of the other.
const ToolCommandRegistration kFlightBuildCommand{{
    {"flight", "build"},
    "flight build DIR OUT",
    "Builds a Flight reply file from the tab-separated tables of DIR (one TableName.tsv per\n"
    "table; first line the column names, the key column's name beginning with \"pk_\").\n"
    "A value the reply cannot carry (holding \"=\" or \";\", or a tab inside a cell) is\n"
    "refused with its file, line and column, and nothing is written.\n",
    RunFlightBuild,
}};

}  // namespace
}  // namespace tovrin::tool
