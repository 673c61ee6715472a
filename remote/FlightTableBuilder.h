#pragma once
// Turns the designers' tab-separated tables into a Flight reply, for the build-time built-in
// copy and for `tovrin-tool flight build`.
//
// A folder holds one file per table, "<TableName>.tsv" (other files are ignored; tables are
// taken in file-name order). In each file:
//   - the first line names the columns; the key column's name begins with "pk_" (the first
//     such column is the key, as the reader finds it);
//   - every further line is one row with exactly one cell per column, separated by tabs;
//   - lines that are empty or hold only tabs are skipped; a trailing carriage return and a
//     leading UTF-8 byte-order mark are dropped.
// Refused, with file, line and column: a cell the reply format cannot carry (one holding "="
// or ";"), a row with more cells than the header (a tab inside a cell) or fewer, text that
// is not UTF-8, an empty, repeated or uncarriable column name, a header without a "pk_"
// column, and an empty or repeated row key (the reader would silently keep only the last).
//
// Standard library only, so the build-time generator can use it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "remote/FlightReplyWriter.h"

namespace tovrin {

/// One problem found in a table file. `line` and `column` are 1-based; 0 when not known.
struct FlightBuildError {
    std::string file;
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;

    /// "file:line: column C: message", leaving out what is not known.
    std::string ToString() const;
};

/// A table as read from its file.
struct FlightSourceTable {
    std::string tableName;
    std::vector<std::string> columnNames;
    std::size_t keyColumn = 0;
    std::vector<std::vector<std::string>> rows;
};

struct FlightBuildResult {
    std::vector<FlightSourceTable> tables;
    std::vector<FlightBuildError> errors;
    /// Notes that do not stop the build (a table without rows is absent from a reply).
    std::vector<std::string> warnings;

    bool ok() const { return errors.empty(); }
};

class FlightTableBuilder {
  public:
    static constexpr std::string_view FILE_EXTENSION = ".tsv";
    static constexpr std::string_view PRIMARY_KEY_PREFIX = "pk_";

    /// Reads one table's text; `fileLabel` names it in errors. Appends to `result`.
    static void ReadTable(std::string tableName, std::string_view text,
                          const std::string& fileLabel, FlightBuildResult& result);

    /// Reads every "*.tsv" file of the folder, in file-name order.
    static FlightBuildResult ReadFolder(const std::filesystem::path& folder);

    /// The reply content of the tables: one element per row, tables in order.
    static FlightReplyContent ToReply(const std::vector<FlightSourceTable>& tables,
                                      std::int64_t flight = 0);
};

}  // namespace tovrin
