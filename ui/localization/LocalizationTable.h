#pragma once
// The built-in comma-separated localization table: a header row naming the languages from
// column 1 on, then one row per key with its text in each language.
//
//   key,English,Finnish
//   settings_screen/title,Settings,Asetukset
//   main_screen/current_level,"Level {0}","Taso {0}"
//
// SplitGrid turns the text into a grid of cells: lines split at every line feed (a carriage
// return before it is dropped), fields split at commas, a field in double quotes may hold
// commas and a doubled double quote stands for one; empty fields are kept. The grid has one
// column more than the longest line and one row more than there are lines, so its last row
// and column are always empty.
//
// Build makes one key-to-text map per language. An empty cell takes the first language's
// text and logs "Localization error, language = <language>, key = <key>". Rows without a key
// (blank lines) are skipped. A key that occurs twice fails the whole build.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

class LocalizationTable {
  public:
    using Grid = std::vector<std::vector<std::string>>;
    using TextMap = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* TAG = "Localization";
    static constexpr const char* ERROR_EMPTY_CELL = "Localization error, language = {0}, key = {1}";
    static constexpr const char* ERROR_DUPLICATE_KEY =
        "Localization table rejected: key {0} occurs twice for {1}";

    /// The grid of `text` (see the file comment); grid[row][column].
    static Grid SplitGrid(std::string_view text);
    /// The fields of one line.
    static std::vector<std::string> SplitLine(std::string_view line);

    /// Builds the tables from `grid`; nullopt (with an error line) when a key repeats.
    static std::optional<LocalizationTable> Build(const Grid& grid);

    /// The languages of the header, in column order, without empty cells or repeats.
    const std::vector<std::string>& Languages() const { return languages_; }
    bool HasLanguage(std::string_view language) const { return tables_.count(language) != 0; }
    /// The language's map, or nullptr.
    const TextMap* Find(std::string_view language) const;

  private:
    std::vector<std::string> languages_;
    std::map<std::string, TextMap, std::less<>> tables_;
};

}  // namespace tovrin
