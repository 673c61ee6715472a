/*
 * Reads tab-separated files into source tables and flattens those into reply content. ReadFolder
 * passes each file's bytes to ReadTable, which splits them into lines, takes the column names from
 * the first and checks the others against them through a TableReader. Problems are gathered in the
 * shared FlightBuildResult rather than thrown, so one run can report many of them, and a table is
 * added to the result only if reading it added no error. ToReply checks nothing and relies on rows
 * having one cell per column, as ReadRow ensures.
 */
#include "remote/FlightTableBuilder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

namespace tovrin {
namespace {

/// One table file being read: the result it reports to and the current position.
struct TableReader {
    // Both references are borrowed from the ReadTable call, so a reader must not outlive it.
    const std::string& file;
    FlightBuildResult& result;
    FlightSourceTable table;
    // Maps each row key to the line that first used it, so that a repeat can name that line.
    std::map<std::string, std::size_t, std::less<>> keyLines;

    void Error(std::size_t line, std::size_t column, std::string message) {
        result.errors.push_back({file, line, column, std::move(message)});
    }
};

// Decodes each character in full instead of only checking the byte pattern, because some
// well-formed patterns still stand for code points UTF-8 forbids.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length. Zero marks bytes that cannot
        // start a character: continuation bytes 0x80 to 0xBF, and 0xF8 and above.
        std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
        if (length == 0 || i + length > text.size())
            return false;
        // The shift leaves just the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3
        // and 0x07 for 4. For the bytes E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC.
        unsigned long code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (byte & 0x3F);
        }
        static constexpr unsigned long kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // The minimum, indexed by length, refuses overlong forms: C0 80 decodes to 0, below the
        // 0x80 that two bytes must reach. Surrogates and codes above 0x10FFFF are refused too.
        if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// Gives one cell more than there are tabs, so empty cells keep their place: a line with two
// adjacent tabs between "a" and "b" yields "a", "" and "b", and an empty line yields one empty
// cell.
std::vector<std::string> SplitTabs(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos)
            return cells;
        start = tab + 1;
    }
}

// The lines are views into the given text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // Equality is allowed so that text after a final line feed counts as one more, empty line. For
    // "a\n" that gives "a" and "", and the empty one is removed below; only one is removed, so
    // line numbers stay true to the file.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();  // the final line feed
    return lines;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of('\t') == std::string_view::npos;
}

void ReadHeader(TableReader& reader, std::string_view line) {
    reader.table.columnNames = SplitTabs(line);
    std::optional<std::size_t> key;
    std::map<std::string, std::size_t, std::less<>> seen;
    // Goes on after a bad name so that every faulty column is reported at once. Positions are
    // stored and reported from 1, while keyColumn stays a 0-based index.
    for (std::size_t c = 0; c < reader.table.columnNames.size(); ++c) {
        const std::string& name = reader.table.columnNames[c];
        if (name.empty()) {
            reader.Error(1, c + 1, "empty column name");
        } else if (auto reason = FlightRowText::CannotCarry(name)) {
            reader.Error(1, c + 1, "column name \"" + name + "\": " + *reason);
        } else if (auto it = seen.find(name); it != seen.end()) {
            reader.Error(
                1, c + 1,
                "column name \"" + name + "\" repeats column " + std::to_string(it->second));
        } else {
            seen.emplace(name, c + 1);
        }
        if (!key && name.starts_with(FlightTableBuilder::PRIMARY_KEY_PREFIX))
            key = c;
    }
    if (!key) {
        reader.Error(1, 0, "no key column: one column name must begin with \"pk_\"");
    } else {
        reader.table.keyColumn = *key;
    }
}

void ReadRow(TableReader& reader, std::size_t lineNumber, std::string_view line) {
    std::vector<std::string> cells = SplitTabs(line);
    const std::size_t expected = reader.table.columnNames.size();
    // Both count checks must return before the cell loop, which uses the cell index on columnNames
    // as well. The reported column is the first surplus or missing one: with 3 header columns, a
    // row of 5 cells points at column 4 and a row of 2 at column 3.
    if (cells.size() > expected) {
        reader.Error(lineNumber, expected + 1,
                     "the row has " + std::to_string(cells.size()) + " cells but the header " +
                         std::to_string(expected) + " (a tab inside a cell?)");
        return;
    }
    if (cells.size() < expected) {
        reader.Error(lineNumber, cells.size() + 1,
                     "the row has " + std::to_string(cells.size()) + " cells but the header " +
                         std::to_string(expected));
        return;
    }
    bool ok = true;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (auto reason = FlightRowText::CannotCarry(cells[c])) {
            reader.Error(lineNumber, c + 1,
                         "value \"" + cells[c] + "\" of column \"" + reader.table.columnNames[c] +
                             "\": " + *reason);
            ok = false;
        }
    }
    // This refers into cells, so it must not be used once the row has been moved into the table at
    // the end.
    const std::string& key = cells[reader.table.keyColumn];
    const std::size_t keyColumn = reader.table.keyColumn + 1;
    if (key.empty()) {
        reader.Error(lineNumber, keyColumn, "the row key is empty");
        ok = false;
    } else if (auto it = reader.keyLines.find(key); it != reader.keyLines.end()) {
        reader.Error(lineNumber, keyColumn,
                     "the row key \"" + key + "\" repeats line " + std::to_string(it->second));
        ok = false;
    } else {
        // The key is recorded even if another cell of the row was refused, so a later repeat is
        // still reported in the same run.
        reader.keyLines.emplace(key, lineNumber);
    }
    if (ok)
        reader.table.rows.push_back(std::move(cells));
}

}  // namespace

std::string FlightBuildError::ToString() const {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "text" + std::string&&.
    std::string text = file;
    if (line > 0) {
        text += ':';
        text += std::to_string(line);
    }
    text += ": ";
    if (column > 0) {
        text += "column ";
        text += std::to_string(column);
        text += ": ";
    }
    text += message;
    return text;
}

void FlightTableBuilder::ReadTable(std::string tableName, std::string_view text,
                                   const std::string& fileLabel, FlightBuildResult& result) {
    TableReader reader{fileLabel, result, {}, {}};
    reader.table.tableName = std::move(tableName);
    // The result may already hold errors from earlier tables, so this table's success is judged by
    // whether the count grew, not by whether the list is empty.
    const std::size_t errorsBefore = result.errors.size();
    if (reader.table.tableName.empty() || !IsValidUtf8(reader.table.tableName)) {
        reader.Error(0, 0, "the file name gives no usable table name");
        return;
    }
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty() || IsBlank(lines.front())) {
        reader.Error(1, 0, "no header line with the column names");
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Checking line by line lets the error name the line. It also comes before any message
        // that would quote the line's cells.
        if (!IsValidUtf8(lines[i])) {
            reader.Error(i + 1, 0, "the line is not UTF-8 text");
            continue;
        }
        if (i == 0) {
            ReadHeader(reader, lines[i]);
            if (result.errors.size() != errorsBefore)
                return;  // rows cannot be checked
        } else if (!IsBlank(lines[i])) {
            ReadRow(reader, i + 1, lines[i]);
        }
    }
    // A single error drops the whole table, yet the caller can carry on with the next file.
    if (result.errors.size() != errorsBefore)
        return;
    if (reader.table.rows.empty()) {
        result.warnings.push_back(fileLabel + ": table \"" + reader.table.tableName +
                                  "\" has no rows; a reply cannot carry an empty table");
    }
    result.tables.push_back(std::move(reader.table));
}

FlightBuildResult FlightTableBuilder::ReadFolder(const std::filesystem::path& folder) {
    FlightBuildResult result;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        result.errors.push_back({folder.string(), 0, 0, "not a folder"});
        return result;
    }
    std::vector<std::filesystem::path> files;
    // If the folder cannot be opened, the error code overload yields an end iterator, so the loop
    // body does not run and the check below reports the reason.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == FILE_EXTENSION) {
            files.push_back(entry.path());
        }
    }
    if (error) {
        result.errors.push_back(
            {folder.string(), 0, 0, "cannot list the folder: " + error.message()});
        return result;
    }
    // Directory iteration has no specified order; sorting gives the tables, and so the reply, the
    // same order on each build.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Binary mode hands over the bytes unchanged, leaving line endings to SplitLines. An empty
        // file sets the fail state on the string stream, not on this one, so it passes the check
        // below and ReadTable reports the absent header.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        if (in)
            text << in.rdbuf();
        if (!in || in.bad()) {
            result.errors.push_back({file.string(), 0, 0, "cannot read the file"});
            continue;
        }
        ReadTable(file.stem().string(), text.str(), file.string(), result);
    }
    return result;
}

FlightReplyContent FlightTableBuilder::ToReply(const std::vector<FlightSourceTable>& tables,
                                               std::int64_t flight) {
    FlightReplyContent content;
    content.flight = flight;
    for (const FlightSourceTable& table : tables) {
        // Two tables with 3 and 2 rows give 5 elements, and a table without rows gives none.
        for (const auto& row : table.rows) {
            FlightReplyElement element{table.tableName, {}};
            element.pairs.reserve(row.size());
            for (std::size_t c = 0; c < row.size(); ++c) {
                // Pairs keep the header's column order, so the first "pk_" name here is the same
                // column that ReadHeader chose as the key, and the parser picks it again.
                element.pairs.push_back({table.columnNames[c], row[c]});
            }
            content.summaryData.push_back(std::move(element));
        }
    }
    return content;
}

}  // namespace tovrin
