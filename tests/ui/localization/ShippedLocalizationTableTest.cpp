// The shipped environment names the shipped localization table, and that table gives every
// key an English and a Finnish text (an empty cell would show the English text and log).

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "engine/storage/Resources.h"
#include "frame/EnvironmentVariables.h"

namespace tovrin::test {
namespace {

TEST(ShippedLocalizationTableTest, TheEnvironmentNamesTheShippedTableWithEnglishAndFinnish) {
    const std::optional<std::string> environmentText =
        engine::Resources::LoadText("EnvironmentVariables");
    ASSERT_TRUE(environmentText.has_value());
    const std::optional<EnvironmentVariables> shipped =
        EnvironmentVariables::FromJsonText(*environmentText);
    ASSERT_TRUE(shipped.has_value());
    ASSERT_FALSE(shipped->LocalizationCsvFile().empty());

    const std::optional<std::string> table =
        engine::Resources::LoadText(shipped->LocalizationCsvFile());
    ASSERT_TRUE(table.has_value()) << "no resource " << shipped->LocalizationCsvFile();
    std::istringstream lines(*table);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind("Key,English,Finnish", 0), 0u) << line;
    int keys = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line == "\r")
            continue;
        ++keys;
        // Quoted cells with commas are not used for the screens' terms; a plain split shows
        // an empty or missing cell.
        if (line.find('"') != std::string::npos)
            continue;
        std::istringstream cells(line);
        std::string key, english, finnish;
        std::getline(cells, key, ',');
        std::getline(cells, english, ',');
        std::getline(cells, finnish, ',');
        EXPECT_FALSE(english.empty()) << key;
        EXPECT_FALSE(finnish.empty() || finnish == "\r") << key;
    }
    EXPECT_GT(keys, 0);
}

}  // namespace
}  // namespace tovrin::test
