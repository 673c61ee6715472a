/*
 * Checks saving, loading and deleting of files under the fixture's data folder, and the tick
 * arithmetic of DateTime. Files go in through FileHelper and are read back both raw with ReadText
 * and through LoadFile, so the stored form and the returned text are checked apart. The DateTime
 * tests need no folder, but one replaces the shared clock and has to put it back.
 */
#include "progress/FileHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "progress/AES.h"
#include "progress/DateTime.h"
#include "progress/Paths.h"
#include "tests/progress/ProgressTestSupport.h"

namespace tovrin::test {
namespace {

using tovrin::test::kFixedTicks;
using tovrin::test::ReadText;
using tovrin::test::SaveStoreTest;
using tovrin::test::WriteText;

class FileHelperTest : public SaveStoreTest {};

TEST_F(FileHelperTest, TheDocumentsFolderIsInsideTheDataFolderAndIsCreatedWhenRead) {
    EXPECT_EQ(Paths::RootDirectory(), folder_.path());
    // Must come before the DocumentsDirectory call, which creates the folder as a side effect.
    EXPECT_FALSE(std::filesystem::exists(Documents()));
    EXPECT_EQ(Paths::DocumentsDirectory(), Documents());
    EXPECT_TRUE(std::filesystem::is_directory(Documents()));
    EXPECT_EQ(Paths::Combine(Documents(), "saveData"), Documents() / "saveData");
}

TEST_F(FileHelperTest, SavesAndLoadsPlainAndEncipheredTexts) {
    // Two levels that SaveFile has to create itself, as nothing here makes them first.
    const std::filesystem::path folder = folder_.path() / "new" / "folder";
    ASSERT_TRUE(FileHelper::SaveFile(folder, "plain.txt", "hello", false));
    EXPECT_EQ(ReadText(folder / "plain.txt"), "hello");
    EXPECT_EQ(FileHelper::LoadFile(folder, "plain.txt", false), "hello");

    ASSERT_TRUE(FileHelper::SaveFile(folder, "secret.txt", "{\"_a\":1}", true));
    EXPECT_EQ(ReadText(folder / "secret.txt"), "P0KFyiQTOPW/WZg/oprL+M==");
    EXPECT_EQ(FileHelper::LoadFile(folder, "secret.txt", true), "{\"_a\":1}");
    EXPECT_TRUE(FileHelper::IsFileExist(folder, "secret.txt"));
    EXPECT_TRUE(FileHelper::DeleteFile(folder, "secret.txt"));
    EXPECT_FALSE(FileHelper::IsFileExist(folder, "secret.txt"));
    EXPECT_TRUE(FileHelper::DeleteFile(folder, "secret.txt"));  // already gone
}

TEST_F(FileHelperTest, AMissingFileIsNulloptAndAnEmptyOneTheEmptyTextNeverDeciphered) {
    EXPECT_EQ(FileHelper::LoadFile(Documents(), "none", true), std::nullopt);
    WriteText(Documents() / "empty", "");
    // AES::Decrypt logs an error for empty text, so a silent log shows that LoadFile returned
    // before deciphering.
    QoDebugCapture log;
    EXPECT_EQ(FileHelper::LoadFile(Documents(), "empty", true), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileHelperTest, ClearDocumentFolderRemovesEverythingInIt) {
    WriteText(Documents() / "a" / "b.txt", "x");
    FileHelper::ClearDocumentFolder();
    EXPECT_FALSE(std::filesystem::exists(Documents() / "a"));
}

TEST(DateTime, CountsTicksFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime(0).ToText(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::UnixEpoch().ToText(), "1970-01-01 00:00:00");
    EXPECT_EQ(DateTime(kFixedTicks).ToText(), "2024-03-01 12:00:00");
    // Date drops the time of day, so adding a day less one tick gives the day's last tick; ToText
    // cuts the fraction off instead of rounding up to midnight.
    EXPECT_EQ(DateTime(DateTime(kFixedTicks).Date().Ticks() + DateTime::kTicksPerDay - 1).ToText(),
              "2024-03-01 23:59:59");
    EXPECT_EQ(DateTime(kFixedTicks).Date().ToText(), "2024-03-01 00:00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(1709294400).Ticks(), kFixedTicks);
    // Noon less 12 hours and one tick falls on 29 February, which covers the leap day.
    EXPECT_EQ(DateTime(kFixedTicks - 12 * 3600 * DateTime::kTicksPerSecond - 1).ToText(),
              "2024-02-29 23:59:59");
}

TEST(DateTime, TheClockCanBeFixedForTests) {
    DateTime::SetClockOverride([] { return std::int64_t{123}; });
    EXPECT_EQ(DateTime::Now().Ticks(), 123);
    EXPECT_EQ(DateTime::UtcNow().Ticks(), 123);
    // An empty function brings the real clock back; left out, later tests in this process would
    // still read 123 ticks.
    DateTime::SetClockOverride({});
    EXPECT_GT(DateTime::UtcNow(), DateTime::FromUnixSeconds(1'600'000'000));
}

}  // namespace
}  // namespace tovrin::test
