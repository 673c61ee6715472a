#include "engine/storage/DataPaths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "engine/storage/TemporaryFolder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

/// Saves the variables and overrides the tests change and puts them back afterwards.
class DataPathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name :
             {"TOVRIN_DATA_DIR", "TOVRIN_ASSETS_DIR", "XDG_DATA_HOME", "HOME", "TOVRIN_TEST"}) {
            const char* value = getenv(name);
            saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
        unsetenv("TOVRIN_TEST");
        DataPaths::SetPersistentDataPath({});
        DataPaths::SetAssetsPath({});
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
        DataPaths::SetPersistentDataPath({});
        DataPaths::SetAssetsPath({});
    }

    TemporaryFolder temp_;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct DataFolderCase {
    const char* name;
    bool setter;
    bool environment;
    const char* expectedSubfolder;  // below the temporary folder
};

TEST_F(DataPathsTest, TheSetterWinsOverTheEnvironmentWhichWinsOverTheDefault) {
    const DataFolderCase cases[] = {
        {"setter and environment", true, true, "from-setter"},
        {"environment only", false, true, "from-env"},
        {"neither", false, false, "xdg/tovrin"},
    };
    for (const DataFolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        setenv("XDG_DATA_HOME", (temp_.path() / "xdg").c_str(), 1);
        c.environment ? setenv("TOVRIN_DATA_DIR", (temp_.path() / "from-env").c_str(), 1)
                      : unsetenv("TOVRIN_DATA_DIR");
        DataPaths::SetPersistentDataPath(c.setter ? temp_.path() / "from-setter" : fs::path());

        EXPECT_EQ(DataPaths::PersistentDataPath(), temp_.path() / c.expectedSubfolder);
    }
}

TEST_F(DataPathsTest, UnderTheTestRunnerTheDefaultIsATemporaryFolderOfTheProcess) {
    setenv("HOME", (temp_.path() / "home").c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    unsetenv("TOVRIN_DATA_DIR");
    setenv("TOVRIN_TEST", "1", 1);

    fs::path folder = DataPaths::PersistentDataPath();

    EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
    EXPECT_EQ(folder.filename(), "tovrin-test-data-" + std::to_string(getpid()));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(temp_.path() / "home")) << "the player's folder stays untouched";

    setenv("TOVRIN_DATA_DIR", (temp_.path() / "chosen").c_str(), 1);
    EXPECT_EQ(DataPaths::PersistentDataPath(), temp_.path() / "chosen")
        << "an explicit choice wins";
}

TEST_F(DataPathsTest, AnEmptyEnvironmentVariableCountsAsUnset) {
    setenv("XDG_DATA_HOME", temp_.path().c_str(), 1);
    setenv("TOVRIN_DATA_DIR", "", 1);
    EXPECT_EQ(DataPaths::PersistentDataPath(), temp_.path() / "tovrin");
}

TEST_F(DataPathsTest, TheDefaultIgnoresARelativeXdgDataHomeAndUsesTheHomeFolder) {
    unsetenv("TOVRIN_DATA_DIR");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("HOME", temp_.path().c_str(), 1);
    EXPECT_EQ(DataPaths::DefaultPersistentDataPath(), temp_.path() / ".local/share/tovrin");
}

TEST_F(DataPathsTest, TheDataFolderIsCreatedOnDemandAndAgainAfterItWasRemoved) {
    fs::path folder = temp_.path() / "a" / "b" / "data";
    DataPaths::SetPersistentDataPath(folder);
    ASSERT_FALSE(fs::exists(folder));

    EXPECT_EQ(DataPaths::PersistentDataPath(), folder);
    EXPECT_TRUE(fs::is_directory(folder));

    fs::remove_all(temp_.path() / "a");
    DataPaths::PersistentDataPath();
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DataPathsTest, ARelativeOverrideIsTakenFromTheCurrentFolderAtTheTimeItIsSet) {
    fs::path before = fs::current_path();
    fs::current_path(temp_.path());
    DataPaths::SetPersistentDataPath("relative-data");
    DataPaths::SetAssetsPath("relative-assets");
    fs::current_path(before);

    EXPECT_EQ(DataPaths::PersistentDataPath(), temp_.path() / "relative-data");
    EXPECT_EQ(DataPaths::AssetsPath(), temp_.path() / "relative-assets");
}

TEST_F(DataPathsTest, TheAssetsFolderComesFromTheSetterThenTheEnvironmentThenTheBuild) {
    unsetenv("TOVRIN_ASSETS_DIR");
    EXPECT_EQ(DataPaths::AssetsPath(), fs::path(TOVRIN_ASSETS_DIR).lexically_normal());

    setenv("TOVRIN_ASSETS_DIR", (temp_.path() / "env-assets").c_str(), 1);
    EXPECT_EQ(DataPaths::AssetsPath(), temp_.path() / "env-assets");

    DataPaths::SetAssetsPath(temp_.path() / "set-assets");
    EXPECT_EQ(DataPaths::AssetsPath(), temp_.path() / "set-assets");

    DataPaths::SetAssetsPath({});
    EXPECT_EQ(DataPaths::AssetsPath(), temp_.path() / "env-assets");
}

TEST_F(DataPathsTest, TheAssetsFolderIsNeverCreated) {
    DataPaths::SetAssetsPath(temp_.path() / "missing-assets");
    DataPaths::AssetsPath();
    EXPECT_FALSE(fs::exists(temp_.path() / "missing-assets"));
}

}  // namespace
}  // namespace engine::test
