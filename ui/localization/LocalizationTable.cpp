/*
 * Parses comma-separated text into cells and turns the cells into one key-to-text map per
 * language. SplitGrid cuts the text into lines and each line into fields, then moves them into a
 * padded rectangle. Build walks that rectangle column by column and relies on the padding, since
 * its loops stop one short of the last row and column. The splitting accepts any text; only Build
 * can refuse its input.
 */
#include "ui/localization/LocalizationTable.h"

#include <algorithm>

#include "frame/QoDebug.h"

namespace tovrin {
namespace {

/// `text` with every doubled double quote made one.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Skips the second quote of a pair, so four quotes in a row come out as two and a lone
        // quote is kept.
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"')
            ++i;
    }
    return out;
}

/// Reads a quoted field starting after its opening quote; stops at the comma after it.
std::string ReadQuoted(std::string_view line, std::size_t& position) {
    std::string field;
    while (position < line.size()) {
        const char c = line[position];
        if (c != '"') {
            field += c;
            ++position;
            continue;
        }
        // The doubled quote has to be tested before the closing one: after the opening quote,
        // a""b",c gives a"b and leaves position on the comma.
        if (position + 1 < line.size() && line[position + 1] == '"') {
            field += '"';
            position += 2;
            continue;
        }
        ++position;
        break;
    }
    // Text after the closing quote belongs to the same field (a lenient reading of "a"b).
    while (position < line.size() && line[position] != ',') field += line[position++];
    return field;
}

// Keeps blank lines and always returns at least one entry; a text ending in a line feed yields one
// last empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// Rows handed to Build may differ in length, so a cell outside the grid reads as empty. The static
// string keeps the returned reference valid.
const std::string& Cell(const LocalizationTable::Grid& grid, std::size_t row, std::size_t column) {
    static const std::string empty;
    if (row >= grid.size() || column >= grid[row].size())
        return empty;
    return grid[row][column];
}

}  // namespace

std::vector<std::string> LocalizationTable::SplitLine(std::string_view line) {
    std::vector<std::string> fields;
    if (line.empty())
        return fields;
    // The line k,"a,""b""", gives three fields: k, then a,"b", then an empty one for the final
    // comma.
    std::size_t position = 0;
    while (true) {
        if (position < line.size() && line[position] == '"') {
            ++position;
            fields.push_back(ReadQuoted(line, position));
        } else {
            const std::size_t comma = std::min(line.find(',', position), line.size());
            fields.push_back(Unescape(line.substr(position, comma - position)));
            position = comma;
        }
        if (position >= line.size())
            break;
        ++position;  // the comma; a comma at the end leaves one more, empty field
    }
    return fields;
}

LocalizationTable::Grid LocalizationTable::SplitGrid(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    std::vector<std::vector<std::string>> rows;
    std::size_t widest = 0;
    for (std::string_view line : lines) {
        rows.push_back(SplitLine(line));
        widest = std::max(widest, rows.back().size());
    }
    // Sized by the widest line, so shorter rows are filled with empty cells: two lines of 3 and 2
    // fields give a grid of 3 rows by 4 columns.
    Grid grid(rows.size() + 1, std::vector<std::string>(widest + 1));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) grid[r][c] = std::move(rows[r][c]);
    }
    return grid;
}

std::optional<LocalizationTable> LocalizationTable::Build(const Grid& grid) {
    LocalizationTable table;
    const std::size_t columns = grid.empty() ? 0 : grid[0].size();
    for (std::size_t c = 1; c + 1 < columns; ++c) {
        const std::string& language = Cell(grid, 0, c);
        // The first column with a given name wins; a later one is skipped together with its texts.
        if (language.empty() || table.HasLanguage(language))
            continue;
        TextMap texts;
        for (std::size_t r = 1; r + 1 < grid.size(); ++r) {
            const std::string& key = Cell(grid, r, 0);
            if (key.empty())
                continue;
            std::string text = Cell(grid, r, c);
            // Column 1 is the fallback even while column 1 itself is being read, so there the text
            // can stay empty; the key is stored either way.
            if (text.empty()) {
                text = Cell(grid, r, 1);
                QoDebug::LogError(TAG, FormatText(ERROR_EMPTY_CELL, {language, key}));
            }
            // Returning here also drops the languages already built, so a caller never gets a
            // partial table.
            if (!texts.emplace(key, std::move(text)).second) {
                QoDebug::LogError(TAG, FormatText(ERROR_DUPLICATE_KEY, {key, language}));
                return std::nullopt;
            }
        }
        table.languages_.push_back(language);
        table.tables_.emplace(language, std::move(texts));
    }
    return table;
}

const LocalizationTable::TextMap* LocalizationTable::Find(std::string_view language) const {
    auto it = tables_.find(language);
    return it != tables_.end() ? &it->second : nullptr;
}

}  // namespace tovrin
