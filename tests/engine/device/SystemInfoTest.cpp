#include "engine/device/SystemInfo.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <regex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

bool LooksLikeDeviceId(const std::string& id) {
    return std::regex_match(id, std::regex("[0-9a-f]{32}"));
}

class SystemInfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRun(temp_.path());
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = getenv(name);
            savedLocale_.push_back(
                {name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : savedLocale_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    /// A fresh Engine on `folder`, as a new run of the game starts.
    void StartRun(const fs::path& folder) {
        engine_.reset();
        engine_.emplace();
        DataPaths::SetPersistentDataPath(folder);
    }

    fs::path IdFile() const { return temp_.path() / SystemInfo::kDeviceIdFileName; }

    TemporaryFolder temp_;
    std::optional<Engine> engine_;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedLocale_;
};

TEST_F(SystemInfoTest, TheDeviceIdentifierIsMadeOnceAndStaysTheSameInLaterRuns) {
    std::string first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeDeviceId(first)) << first;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);

    StartRun(temp_.path());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
    EXPECT_EQ(ReadFile(IdFile()), first + "\n");
}

TEST_F(SystemInfoTest, AnotherDataFolderGetsAnotherIdentifier) {
    std::string first = SystemInfo::deviceUniqueIdentifier();
    TemporaryFolder other;
    StartRun(other.path());
    std::string second = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeDeviceId(second)) << second;
    EXPECT_NE(second, first);
}

TEST_F(SystemInfoTest, AStoredFileThatHoldsNoIdentifierIsReplaced) {
    for (const char* content :
         {"", "not an id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde",
          "0123456789abcdef0123456789abcdef0"}) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(WriteFileAtomically(IdFile(), content));
        StartRun(temp_.path());
        std::string id = SystemInfo::deviceUniqueIdentifier();
        EXPECT_TRUE(LooksLikeDeviceId(id)) << id;
        EXPECT_EQ(ReadFile(IdFile()), id + "\n");
    }
}

TEST_F(SystemInfoTest, AStoredIdentifierWithSurroundingWhitespaceIsKept) {
    ASSERT_TRUE(WriteFileAtomically(IdFile(), "  0123456789abcdef0123456789abcdef\r\n"));
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "0123456789abcdef0123456789abcdef");
}

TEST_F(SystemInfoTest, AnIdentifierThatCannotBeStoredIsStillGivenWithAWarning) {
    fs::create_directory(IdFile());  // a folder where the file should go
    LogCapture log;
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(LooksLikeDeviceId(id)) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id) << "kept for the run";
    EXPECT_EQ(log.entries().size(), 1u);
}

struct LocaleVariablesCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SystemLanguage expected;
};

TEST_F(SystemInfoTest, TheLanguageFollowsLcAllThenLcMessagesThenLang) {
    const LocaleVariablesCase cases[] = {
        {"fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", SystemLanguage::French},
        {nullptr, "de_DE.UTF-8", "es_ES.UTF-8", SystemLanguage::German},
        {"", "", "es_ES.UTF-8", SystemLanguage::Spanish},
        {nullptr, nullptr, nullptr, SystemLanguage::English},
    };
    for (const LocaleVariablesCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcMessages ? c.lcMessages : "-")
                     << " / " << (c.lang ? c.lang : "-"));
        c.lcAll ? setenv("LC_ALL", c.lcAll, 1) : unsetenv("LC_ALL");
        c.lcMessages ? setenv("LC_MESSAGES", c.lcMessages, 1) : unsetenv("LC_MESSAGES");
        c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
        EXPECT_EQ(SystemInfo::systemLanguage(), c.expected);
        EXPECT_EQ(SystemInfo::systemLanguageName(), SystemLanguageName(c.expected));
    }
}

TEST_F(SystemInfoTest, TheLocaleCodesComeFromTheSameVariable) {
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fil_PH.UTF-8", 1);
    EXPECT_EQ(SystemInfo::localeName(), "fil_PH.UTF-8");
    EXPECT_EQ(SystemInfo::localeLanguageCode(), "fil");
    EXPECT_EQ(SystemInfo::localeThreeLetterLanguageCode(), "fil");
    EXPECT_EQ(SystemInfo::systemLanguage(), SystemLanguage::Unknown);
}

TEST_F(SystemInfoTest, TheOperatingSystemTextNamesLinuxAndTheWordSize) {
    std::string text = SystemInfo::operatingSystem();
    EXPECT_TRUE(text.starts_with("Linux ")) << text;
    EXPECT_TRUE(text.ends_with(" 64bit")) << text;
    EXPECT_EQ(text.find(" /"), std::string::npos) << "the game cuts the text at \" /\"";
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
}

}  // namespace
}  // namespace engine::test
