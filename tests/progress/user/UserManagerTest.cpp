/*
 * Exercises loading, changing and saving the user record that UserManager holds, using files in
 * the test's save store. The order is Init, then LoadData, then changes and saves; StartUser does
 * the first two. UpdateUserData changes the record in memory only, while UpdateAndSaveUserData
 * also writes it and then tells the UserDataUpdated listeners. Several tests put their own text in
 * the file before the load, or read the file after a save, to pin down the stored form and what
 * becomes of damaged content.
 */
#include "progress/user/UserManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/QoDebug.h"
#include "progress/user/ProgressConfigSource.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

using tovrin::test::ReadText;
using tovrin::test::WriteText;

class UserManagerTest : public tovrin::test::PlayerProgressTest {
  protected:
    // Gives the path of the stored record, so a test can plant text there before the load or look
    // at what a save wrote.
    std::filesystem::path UserFile() const { return RecordFile(SaveKeys::USER_DATA_ID); }
};

TEST_F(UserManagerTest, LoadingOrSavingBeforeInitFailsWithCallInitFirst) {
    // Caught by hand because the message text is checked too, which EXPECT_THROW alone cannot do.
    try {
        UserManager::LoadData();
        ADD_FAILURE() << "LoadData before Init did not fail";
    } catch (const GameException& error) {
        EXPECT_STREQ(error.what(), "Call Init first.");
    }
    EXPECT_THROW(UserManager::SaveData(), GameException);
}

TEST_F(UserManagerTest, WithTheRaiserOffLoadingBeforeInitAnswersADetachedNewPlayer) {
    // With the raiser off, the missing Init no longer throws and the calls have to answer
    // something. The fixture's destructor switches it on again for the next test.
    ExceptionThrower::SetIsEnabled(false);
    UserData& detached = UserManager::LoadData();
    // The caller gets a usable record, but the manager does not count it as loaded, so the save
    // below refuses and no file appears.
    EXPECT_EQ(detached.Coins(), 0);
    EXPECT_FALSE(UserManager::IsLoaded());
    EXPECT_FALSE(UserManager::SaveData());
    EXPECT_FALSE(std::filesystem::exists(UserFile()));
}

TEST_F(UserManagerTest, RequestsBeforeTheLoadDoNothing) {
    // Init alone is not enough: until LoadData has run there is no record to hand to the
    // callbacks, so they are skipped, no listener is told and nothing is written.
    UserManager::Init(SaveKeys::USER_DATA_ID);
    int calls = 0;
    int updates = 0;
    const engine::Subscription subscription =
        UserManager::UserDataUpdated().Connect([&updates](UserData&) { ++updates; });
    UserManager::RequestUserData([&calls](UserData&) { ++calls; });
    UserManager::UpdateAndSaveUserData([&calls](UserData&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(std::filesystem::exists(UserFile()));
}

TEST_F(UserManagerTest, ANewPlayerTakesTheNameAndCoinsOfTheGameConfig) {
    ProgressConfigSource config;
    // Each reader answers a single key and hands back the fallback for the others, so a lookup
    // under a different key would show up as the default name or balance.
    config.IntValue = [](std::string_view key, std::int32_t fallback) {
        return key == "InitialCoins" ? 120 : fallback;
    };
    config.TextValue = [](std::string_view key, std::string fallback) {
        return key == "DefaultPlayerName" ? std::string("Wren") : fallback;
    };
    // Must come before StartUser, since the name and coins are taken while the new record is made
    // during the load.
    ProgressConfigSource::Install(std::move(config));
    const UserData& user = StartUser();
    EXPECT_EQ(user.PlayerName(), "Wren");
    EXPECT_EQ(user.Coins(), 120);
    StartEngine();  // the readers were this run's
    // The fallback 7 comes back instead of 120, which shows that the installed reader is no longer
    // asked.
    EXPECT_EQ(ProgressConfigSource::Int("InitialCoins", 7), 7);
    EXPECT_EQ(ProgressConfigSource::Text("DefaultPlayerName", "Player"), "Player");
}

TEST_F(UserManagerTest, WithoutAGameConfigANewPlayerIsPlayerWithNoCoins) {
    const UserData& user = StartUser();
    EXPECT_EQ(user.PlayerName(), "Player");
    EXPECT_EQ(user.Coins(), 0);
}

TEST_F(UserManagerTest, ASavedRecordReadsBackEqualInAFreshProcess) {
    UserData& user = StartUser();
    user.IncreaseCoins("coin_pickup", 31);
    user.AddPendingCoins("level_complete", 14);
    user.CompleteLevel(101);
    user.CompleteWorld(1);
    user.UnlockSkin("4");
    user.ChangePlayerSkin("4");
    user.IncreaseStars(2);
    user.IncreaseActiveScore(13);
    user.IncreaseCumulativeScore(13);
    user.SetHighscore(40);
    user.IncreaseTotalLandingCount(9);
    ASSERT_TRUE(UserManager::SaveData());
    // A copy, because user refers to the manager's own record and the next load may change that
    // object under the comparison.
    const UserData saved = user;
    RestartProcess();
    EXPECT_EQ(StartUser(), saved);
}

TEST_F(UserManagerTest, TheStoredFormNamesTheFieldsInRecordOrder) {
    UserData& user = StartUser();
    user.AddPendingCoins("level_complete", 14);
    ASSERT_TRUE(UserManager::SaveData());
    const std::string text = ReadText(UserFile());
    // The order in this list is the expected order in the file; moving a field in the stored form
    // means moving it here.
    const char* fields[] = {"\"_PlayerName\"",
                            "\"_Coins\"",
                            "\"_PendingCoins\"",
                            "\"_Gems\"",
                            "\"_Stars\"",
                            "\"_GameCount\"",
                            "\"_PlayDays\"",
                            "\"_LastPlayDate\"",
                            "\"_RateAttempt\"",
                            "\"_TotalLandingCount\"",
                            "\"_Highscore\"",
                            "\"_ActiveScore\"",
                            "\"_CumulativeScore\"",
                            "\"_CompletedLevels\"",
                            "\"_CompletedWorlds\"",
                            "\"_UnlockedSkins\"",
                            "\"_CurrentPlayerSkin\""};
    std::size_t last = 0;
    for (const char* field : fields) {
        const std::size_t at = text.find(field);
        // This has to stop the test: npos is the largest size_t, so a missing field would pass the
        // order check below and make the fields after it fail.
        ASSERT_NE(at, std::string::npos) << field << " missing in " << text;
        EXPECT_GT(at, last) << field << " out of order in " << text;
        last = at;
    }
    // Pins the exact text of an entry: Source before Amount, with no spaces between.
    EXPECT_NE(text.find(R"({"Source":"level_complete","Amount":14})"), std::string::npos) << text;
}

TEST_F(UserManagerTest, UpdateAndSaveWritesBeforeTellingTheListeners) {
    StartUser();
    bool storedWhenTold = false;
    const engine::Subscription subscription =
        UserManager::UserDataUpdated().Connect([this, &storedWhenTold](UserData&) {
            // The file is read while the listener runs, so the flag becomes true only if the write
            // came first. The new player starts with 0 coins, hence 5.
            storedWhenTold = ReadText(UserFile()).find("\"_Coins\":5") != std::string::npos;
        });
    UserManager::UpdateAndSaveUserData([](UserData& user) { user.IncreaseCoins("self", 5); });
    EXPECT_TRUE(storedWhenTold);
}

TEST_F(UserManagerTest, UpdateKeepsChangesInMemoryUntilTheNextWrite) {
    StartUser();
    UserManager::UpdateAndSaveUserData([](UserData& user) { user.IncreaseCoins("self", 5); });
    UserManager::UpdateUserData([](UserData& user) { user.IncreaseCoins("self", 7); });
    // 5 written plus 7 held in memory gives 12; the load below is expected to answer 5, the
    // balance at the last write.
    EXPECT_EQ(UserManager::Data()->Coins(), 12);
    RestartProcess();
    EXPECT_EQ(StartUser().Coins(), 5);
}

TEST_F(UserManagerTest, PendingCoinsOfARunClosedOnTheWinScreenAreCreditedOnceAtTheNextStart) {
    StartUser();
    UserManager::UpdateAndSaveUserData(
        [](UserData& user) { user.AddPendingCoins("level_complete", 38); });
    RestartProcess();  // the app was closed before the win screen
    UserData& user = StartUser();
    EXPECT_EQ(user.ConsumePendingCoins(), 38);
    EXPECT_EQ(user.Coins(), 38);
    // Not written yet: the stored record still holds the entry, nothing is lost.
    RestartProcess();
    UserData& again = StartUser();
    EXPECT_EQ(again.ConsumePendingCoins(), 38);
    // The credited balance and the emptied list belong to the same record, so one write stores
    // both. That is why the next load finds 38 coins and nothing left to credit.
    ASSERT_TRUE(UserManager::SaveData());
    RestartProcess();
    UserData& written = StartUser();
    EXPECT_EQ(written.Coins(), 38);
    EXPECT_EQ(written.ConsumePendingCoins(), 0);
}

struct DamagedRecordCase {
    const char* name;
    // A std::string and not a char pointer, because one case begins with a zero byte that would
    // end a C string.
    std::string stored;
    std::int32_t coins;  ///< expected after the load (new player: 0)
    std::int32_t pendingEntries;
    const char* warning;  ///< a fragment of the logged warning
};

std::ostream& operator<<(std::ostream& out, const DamagedRecordCase& c) {
    return out << c.name << ": " << c.stored;
}

TEST_F(UserManagerTest, ARecordThatDoesNotReadGivesAFreshOneOrKeepsWhatReadsWithAWarning) {
    // Text that is not a JSON object gives a fresh record; a bad field inside an object costs that
    // field alone. Numbers that cannot be read as 32-bit integers, such as 5000000000 or 2.5, give
    // 0 and are neither limited nor rounded. Readable ones are limited instead: -5 becomes 0 and
    // 10000001 becomes 9999999. In the pending list the 7 at index 1 is dropped while the entry
    // before it stays, so one entry is expected.
    const DamagedRecordCase cases[] = {
        {"not JSON", "{\"_Coins\":5,", 0, 0, "does not read; starting from a fresh one"},
        {"binary junk", std::string("\x00\xff\x13garbage", 10), 0, 0, "does not read"},
        {"an array", "[1,2,3]", 0, 0, "does not read; starting from a fresh one"},
        {"a text", "\"coins\"", 0, 0, "does not read"},
        {"coins as text", R"({"_Coins":"abc","_Stars":4})", 0, 0, "_Coins"},
        {"coins too large", R"({"_Coins":1e40})", 0, 0, "_Coins"},
        {"coins beyond 32 bits", R"({"_Coins":5000000000})", 0, 0, "_Coins"},
        {"negative coins", R"({"_Coins":-5})", 0, 0, "_Coins -5 set to 0"},
        {"coins above the limit", R"({"_Coins":10000001})", 9999999, 0, "_Coins 10000001"},
        {"a bad pending entry",
         R"({"_Coins":3,"_PendingCoins":[{"Source":"level_complete","Amount":5},7]})", 3, 1,
         "_PendingCoins[1]"},
        {"pending not a list", R"({"_Coins":3,"_PendingCoins":{"a":1}})", 3, 0, "_PendingCoins"},
        {"levels with a text", R"({"_Coins":2,"_CompletedLevels":[101,"x"]})", 2, 0,
         "_CompletedLevels"},
        {"fractional coins", R"({"_Coins":2.5})", 0, 0, "_Coins"},
    };
    for (const DamagedRecordCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        RestartProcess();
        tovrin::test::WriteText(UserFile(), c.stored);
        // Starts before the load so that the warnings logged by the load are captured.
        QoDebugCapture log;
        const UserData& user = StartUser();
        EXPECT_EQ(user.Coins(), c.coins);
        EXPECT_EQ(user.PendingCoins().size(), static_cast<std::size_t>(c.pendingEntries));
        EXPECT_EQ(user.PlayDays(), 1);
        EXPECT_EQ(user.CurrentPlayerSkin(), "1");
        EXPECT_TRUE(log.Contains(c.warning)) << ::testing::PrintToString(log.Texts());
        // The game goes on: the record can be changed and written again.
        UserManager::UpdateAndSaveUserData([](UserData& u) { u.IncreaseCoins("self", 1); });
        RestartProcess();
        // The minimum matters for the row already at the limit, where 9999999 + 1 stays 9999999;
        // the row with 3 coins gives 4.
        EXPECT_EQ(StartUser().Coins(), std::min(c.coins + 1, UserDataParameters::MAX_COIN_AMOUNT));
        std::filesystem::remove(UserFile());
    }
}

TEST_F(UserManagerTest, AFieldThatDoesNotReadCostsOnlyThatField) {
    tovrin::test::WriteText(
        UserFile(),
        R"({"_PlayerName":"Robin","_Coins":"lots","_Stars":7,"_CompletedLevels":[101,102]})");
    // The unreadable _Coins stands between good fields, so the name before it and the stars and
    // levels after it show that reading carries on past the failure.
    const UserData& user = StartUser();
    EXPECT_EQ(user.PlayerName(), "Robin");
    EXPECT_EQ(user.Coins(), 0);
    EXPECT_EQ(user.Stars(), 7);
    EXPECT_EQ(user.CompletedLevels(), (std::vector<std::int32_t>{101, 102}));
}

TEST_F(UserManagerTest, AnUnreadableRecordIsKeptAsideSoTheNextWriteCannotDestroyIt) {
    tovrin::test::WriteText(UserFile(), "{broken");
    StartUser();
    // This write replaces the content at the record's path, so "{broken" can survive only if the
    // load has already put it under another name.
    UserManager::SaveData();
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(UserFile().parent_path())) {
        // Only the start of the name is fixed; what follows the dash is left open, so the folder
        // is searched and the content compared.
        if (entry.path().filename().string().starts_with("USRDATA.sav.unreadable-"))
            keptAside = ReadText(entry.path()) == "{broken";
    }
    EXPECT_TRUE(keptAside);
}

}  // namespace
}  // namespace tovrin::test
