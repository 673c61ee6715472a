// The localization table shipped in assets/localization: it builds without a fallback, and
// every term the screens' sources name (and every world name of the shipped worlds table) has
// a text in every language, so no label of the game shows "**term**".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "frame/QoDebug.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationSettings.h"
#include "ui/localization/LocalizationTable.h"

namespace tovrin::test {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Term literals ("settings_screen/title") in the sources of the UI and its scenes.
std::set<std::string> TermsInSources() {
    const std::regex term(R"re("([a-z]+_(?:screen|popup|select)/[a-z_0-9]+)")re");
    std::set<std::string> terms;
    const std::filesystem::path source(TOVRIN_SOURCE_DIR);
    for (const char* folder : {"ui", "scenes/ui"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp")
                continue;
            const std::string text = ReadFile(entry.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), term);
                 it != std::sregex_iterator(); ++it)
                terms.insert((*it)[1].str());
        }
    }
    return terms;
}

/// The "WorldName" column of the shipped worlds table.
std::vector<std::string> ShippedWorldNames() {
    std::istringstream rows(engine::Resources::LoadText("flight/Worlds").value_or(""));
    std::vector<std::string> names;
    std::string line;
    std::getline(rows, line);  // header
    while (std::getline(rows, line)) {
        std::istringstream cells(line);
        std::string id;
        std::string name;
        if (std::getline(cells, id, '\t') && std::getline(cells, name, '\t'))
            names.push_back(name);
    }
    return names;
}

class ShippedTableTest : public ::testing::Test {
  protected:
    ShippedTableTest() {
        const std::optional<std::string> text =
            engine::Resources::LoadText(LocalizationHelper::DEFAULT_TABLE_RESOURCE);
        if (text)
            table_ = LocalizationTable::Build(LocalizationTable::SplitGrid(*text));
    }
    /// Languages without a text for `key` (a fallback would give them the English one).
    std::vector<std::string> LanguagesLacking(const std::string& key) const {
        std::vector<std::string> lacking;
        for (const std::string& language : table_->Languages()) {
            const LocalizationTable::TextMap* texts = table_->Find(language);
            auto it = texts->find(key);
            if (it == texts->end() || it->second.empty())
                lacking.push_back(language);
        }
        return lacking;
    }

    QoDebugCapture log_;
    std::optional<LocalizationTable> table_;
};

TEST_F(ShippedTableTest, BuildsWithEnglishAndFinnishAndNoFallback) {
    ASSERT_TRUE(table_.has_value());
    EXPECT_EQ(table_->Languages(), (std::vector<std::string>{"English", "Finnish"}));
    EXPECT_TRUE(log_.Lines().empty()) << log_.Texts().front();
}

TEST_F(ShippedTableTest, EveryTermOfTheScreensHasATextInEveryLanguage) {
    ASSERT_TRUE(table_.has_value());
    const std::set<std::string> terms = TermsInSources();
    ASSERT_GT(terms.size(), 20u) << "the source scan found too few terms";
    for (const std::string& term : terms)
        EXPECT_TRUE(LanguagesLacking(term).empty()) << "term " << term;
}

TEST_F(ShippedTableTest, EveryShippedWorldNameIsATerm) {
    ASSERT_TRUE(table_.has_value());
    const std::vector<std::string> names = ShippedWorldNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(LanguagesLacking(name).empty()) << "world " << name;
}

TEST_F(ShippedTableTest, EveryLanguageNamesItselfAndHasAShippedFont) {
    ASSERT_TRUE(table_.has_value());
    std::set<std::string> withFont;
    for (const LocalizationSettings& settings : LocalizationSettings::LoadBuiltIn()) {
        EXPECT_TRUE(settings.languageFont == "bold" || settings.languageFont == "regular")
            << settings.language << " uses font " << settings.languageFont;
        withFont.insert(settings.language);
    }
    for (const std::string& language : table_->Languages()) {
        EXPECT_TRUE(withFont.count(language)) << language << " has no font settings";
        EXPECT_TRUE(LanguagesLacking("language_name").empty());
    }
}

}  // namespace
}  // namespace tovrin::test
