#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

/// An assets folder of its own, with a file beside it that must stay out of reach.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        assets_ = temp_.path() / "assets";
        DataPaths::SetAssetsPath(assets_);
        Write(temp_.path() / "secret.txt", "outside");
        Write(assets_ / "notes.txt", "notes");
        Write(assets_ / "EnvironmentVariables.json", "{}");
        Write(assets_ / "Levels" / "World1.tsv", "tsv");
        Write(assets_ / "both.json", "json wins");
        Write(assets_ / "both.txt", "txt");
        Write(assets_ / "plain", "exact wins");
        Write(assets_ / "plain.json", "extension");
        Write(assets_ / "Tables.csv", "csv");
        fs::create_directories(assets_ / "Tables");
    }
    void TearDown() override { DataPaths::SetAssetsPath({}); }

    static void Write(const fs::path& file, const std::string& text) {
        ASSERT_TRUE(WriteFileAtomically(file, text, {.syncToDisk = false}));
    }

    TemporaryFolder temp_;
    fs::path assets_;
};

struct LoadCase {
    const char* path;
    std::optional<std::string> expected;
};

TEST_F(ResourcesTest, TextIsFoundByExactPathThenByEachExtensionInTurn) {
    const LoadCase cases[] = {
        {"notes.txt", "notes"},    {"EnvironmentVariables", "{}"},
        {"Levels/World1", "tsv"},  {"both", "json wins"},
        {"plain", "exact wins"},   {"Tables", "csv"},  // a folder of that name is not a file
        {"missing", std::nullopt}, {"", std::nullopt},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Resources::LoadText(c.path), c.expected);
        EXPECT_EQ(Resources::Exists(c.path), c.expected.has_value());
    }
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderFindNothing) {
    const std::string outside = (temp_.path() / "secret.txt").string();
    for (const std::string& path : {std::string("../secret.txt"), std::string("../secret"),
                                    std::string("Levels/../../secret.txt"), outside}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_EQ(log.entries().size(), 2u) << "each refusal is logged";
    }
}

TEST_F(ResourcesTest, FindGivesTheFullPathOfTheFileThatWasChosen) {
    EXPECT_EQ(Resources::Find("both"), assets_ / "both.json");
    EXPECT_EQ(Resources::Find("Levels/World1"), assets_ / "Levels" / "World1.tsv");
}

TEST_F(ResourcesTest, AFolderListsItsFilesSortedWithoutSubfolders) {
    EXPECT_EQ(Resources::ListFolder(""),
              (std::vector<std::string>{"EnvironmentVariables.json", "Tables.csv", "both.json",
                                        "both.txt", "notes.txt", "plain", "plain.json"}));
    EXPECT_EQ(Resources::ListFolder("Levels"), std::vector<std::string>{"World1.tsv"});
    EXPECT_TRUE(Resources::ListFolder("Tables").empty());
    EXPECT_TRUE(Resources::ListFolder("missing").empty());
    LogCapture log;
    EXPECT_TRUE(Resources::ListFolder("..").empty());
}

TEST_F(ResourcesTest, AChangedAssetsFolderIsUsedAtTheNextLoad) {
    TemporaryFolder other;
    Write(other.path() / "notes.txt", "other notes");
    DataPaths::SetAssetsPath(other.path());
    EXPECT_EQ(Resources::LoadText("notes"), "other notes");
    EXPECT_FALSE(Resources::Exists("both"));
}

}  // namespace
}  // namespace engine::test
