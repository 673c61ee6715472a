// The player's three switches in the save store: on for a fresh install, kept across a restart
// of the process (the save document on disk), under their fixed keys.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/SettingsManager.h"
#include "progress/SaveDataHelper.h"
#include "tests/progress/ProgressTestSupport.h"

namespace tovrin::test {
namespace {

// Drops the save helper's instance before and after each test, so none of them sees values that
// another test left in memory.
class SettingsManagerTest : public tovrin::test::SaveStoreTest {
  protected:
    SettingsManagerTest() { SaveDataHelper::ResetInstanceForTests(); }
    ~SettingsManagerTest() override { SaveDataHelper::ResetInstanceForTests(); }

    /// A new process: the save document is read again from its file.
    static void Restart() { SaveDataHelper::ResetInstanceForTests(); }
};

// One switch with its getter and setter as function pointers, so the same checks can run over all
// three. The key is written out here instead of taken from the code under test: a renamed key
// would lose what players have already saved, and the tests then fail.
struct Switch {
    const char* name;
    const char* key;
    bool (*get)();
    void (*set)(bool);
};

// The order of the rows matters to the restart test, which tells by position which switches are
// already off.
const std::vector<Switch> kSwitches = {
    {"music", "TRS_MUSIK", &SettingsManager::IsMusicOn, &SettingsManager::SetIsMusicOn},
    {"sounds", "TRS_SUND", &SettingsManager::IsSoundOn, &SettingsManager::SetIsSoundOn},
    {"vibration", "TRS_VIBRTE", &SettingsManager::IsVibrationOn,
     &SettingsManager::SetIsVibrationOn},
};

TEST_F(SettingsManagerTest, AFreshInstallHasEverySwitchOn) {
    for (const Switch& s : kSwitches) {
        EXPECT_TRUE(s.get()) << s.name;
        // The getter has just run, so this also shows that reading a default does not store it.
        EXPECT_FALSE(SaveDataHelper::Instance().HasKey(s.key)) << s.name << " is not stored yet";
    }
}

TEST_F(SettingsManagerTest, EachSwitchIsKeptAcrossARestartUnderItsKey) {
    for (const Switch& s : kSwitches) {
        s.set(false);
        Restart();
        EXPECT_FALSE(s.get()) << s.name << " after a restart";
        // Reads the key directly with true as the fallback. A false can therefore only be the
        // stored value, as a missing key would give true.
        EXPECT_FALSE(SaveDataHelper::Instance().GetBool(s.key, true)) << s.name << " key " << s.key;
        for (const Switch& other : kSwitches) {
            if (&other != &s) {
                // Rows before the current one were switched off in earlier rounds and later rows
                // are still on. While sounds changes, music must be false and vibration true.
                // Comparing the addresses is well defined because both are elements of one vector.
                EXPECT_EQ(other.get(), &other < &s ? false : true)
                    << other.name << " is left as it was while " << s.name << " changes";
            }
        }
    }
    for (const Switch& s : kSwitches) s.set(true);
    Restart();
    for (const Switch& s : kSwitches) EXPECT_TRUE(s.get()) << s.name << " back on";
    EXPECT_TRUE(std::filesystem::exists(Documents() / SaveDataHelper::FILENAME));
}

TEST_F(SettingsManagerTest, GenericValuesKeepTheirType) {
    // The type is given explicitly, and for the text it has to be, because "hello" alone would be
    // taken as a character pointer.
    SettingsManager::SetValue<std::int32_t>("TRS_TEST_INT", 42);
    SettingsManager::SetValue<float>("TRS_TEST_FLOAT", 0.25f);
    SettingsManager::SetValue<std::string>("TRS_TEST_TEXT", "hello");
    Restart();
    // The fallbacks differ from the stored values, so 42 can only come from the file. The last
    // check asks for a key that was never stored and gets its fallback 7 back.
    EXPECT_EQ(SettingsManager::GetValue<std::int32_t>("TRS_TEST_INT", 0), 42);
    EXPECT_FLOAT_EQ(SettingsManager::GetValue<float>("TRS_TEST_FLOAT", 0.0f), 0.25f);
    EXPECT_EQ(SettingsManager::GetValue<std::string>("TRS_TEST_TEXT", ""), "hello");
    EXPECT_EQ(SettingsManager::GetValue<std::int32_t>("TRS_MISSING", 7), 7);
}

}  // namespace
}  // namespace tovrin::test
