// The table classes of the game's configuration: every accessor's key, parsing and default.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "frame/TextFormat.h"
#include "remote/ApplicationInfo.h"
#include "remote/config/AdsConfigValue.h"
#include "remote/config/EnableFeatureConfigValue.h"
#include "remote/config/GameConfigValue.h"
#include "remote/config/PercentEncoding.h"
#include "remote/config/RewardConfigValue.h"
#include "tests/remote/config/ConfigTestSupport.h"

namespace tovrin::test {
namespace {

// Checks the configuration getters from one list: Accessors() ties each getter to its table, key,
// a stored text, the expected answer and the default. RowsOf turns that list into Flight rows, a
// test loads them with UseFlight, and a loop then calls each getter and compares. The Text
// overloads bring the different result types to strings so that one loop can serve them all.
// Getters sit in the list as functions, so they run after the test has set up its flight and not
// while the list is built.
std::string Text(bool value) {
    return value ? "true" : "false";
}
// Each result type needs its exact overload. Without this one a 32-bit integer would convert
// equally well to bool, to 64 bits or to float, and the call would be ambiguous.
std::string Text(std::int32_t value) {
    return std::to_string(value);
}
std::string Text(std::int64_t value) {
    return std::to_string(value);
}
std::string Text(float value) {
    // std::to_string would write 5.5 as "5.500000", which would not match the "5.5" in the list.
    return FloatText(value);
}
// Fits getters that return std::string. A plain `const char*` would choose the bool overload
// instead and come out as "true".
std::string Text(const std::string& value) {
    return value;
}

/// One accessor: where it reads, a stored text and what it then answers, and its default.
struct Accessor {
    // Used in failure messages alone; lookups go by `key`, which may differ, as with Customize and
    // its key UI.Custom.
    std::string name;
    std::string table;
    std::string key;
    // Calls the getter anew each time, so the same entry can be read under different flights.
    std::function<std::string()> read;
    std::string stored;
    // Differs from `stored` where the getter converts or adds something: "1" becomes "true", and
    // "X" becomes "Xandroid".
    std::string expected;
    // The answer when there is no ConfigSystem, table, row or column, or when the text does not
    // convert.
    std::string fallback;
};

// Wraps the call in a lambda without captures, so nothing is evaluated here; the call's own type
// picks the Text overload.
#define READ(call) [] { return Text(call); }

std::string MoreGamesDefault() {
    // The address is encoded up to and including "&device=", and the device is added afterwards,
    // so the text ends in "%26device%3Dandroid". Host and bundle ID are looked up rather than
    // written out, which keeps the expectation in step with the test environment.
    return PercentEncoding::Encode(
               std::string(test::kGameServicesHost) +
               "/moreGames2/moregames.php?appName=" + ApplicationInfo::BundleId() + "&device=") +
           "android";
}

// In each entry `expected` differs from `fallback`; keep it so when adding one, or a getter that
// misses its row would still pass. SettingsUnlockLevel, for example, stores 0 because its default
// is 1.
std::vector<Accessor> Accessors() {
    const std::string game = "GameConfig";
    const std::string features = "EnableFeatures";
    const std::string ads = "AdsConfig";
    const std::string rewards = "Rewards";
    using G = GameConfigValue;
    using F = EnableFeatureConfigValue;
    using A = AdsConfigValue;
    using R = RewardConfigValue;
    // Stored page addresses come back as they are, while the defaults are the environment's plain
    // addresses after percent-encoding, so "?a=1" ends up as "%3Fa%3D1".
    return {
        {"ReviveTimerDuration", game, "ReviveTimerDuration", READ(G::GetReviveTimerDuration()),
         "5.5", "5.5", "3"},
        {"LevelItemSpacing", game, "LevelItemSpacing", READ(G::GetLevelItemSpacing()), "6", "6",
         "4"},
        {"MovingPlatformSpeed", game, "MovingPlatformSpeed", READ(G::GetMovingPlatformSpeed()),
         "1.6", "1.6", "1"},
        {"MovingPlatformHorizontalRange", game, "MovingPlatformRangeHorizontal",
         READ(G::GetMovingPlatformHorizontalRange()), "3", "3", "4"},
        {"MovingPlatformVerticalRange", game, "MovingPlatformRangeVertical",
         READ(G::GetMovingPlatformVerticalRange()), "2.5", "2.5", "4"},
        {"TermsOfServiceUrl", game, "TermsOfServiceURL", READ(G::GetTermsOfServiceUrl()),
         "https%3A%2F%2Fa.test", "https%3A%2F%2Fa.test",
         "https%3A%2F%2Fwww.example.test%2Fterms%3Fa%3D1"},
        {"PrivacyPolicyUrl", game, "PrivacyPolicyURL", READ(G::GetPrivacyPolicyUrl()), "p", "p",
         "https%3A%2F%2Fwww.example.test%2Fprivacy"},
        {"MoreGamesUrl", game, "MoreGamesURL", READ(G::GetMoreGamesUrl()), "X", "Xandroid",
         MoreGamesDefault()},
        {"InitialCoins", game, "InitialCoins", READ(G::GetInitialCoins()), "50", "50", "0"},
        {"DefaultPlayerName", game, "DefaultPlayerName", READ(G::GetDefaultPlayerName()), "Robin",
         "Robin", "Player"},
        {"HighestBouncePoint", game, "HighestBouncePoint", READ(G::GetHighestBouncePoint()), "20",
         "20", "15"},
        {"NormalLandingScore", game, "NormalLandingScore", READ(G::GetNormalLandingScore()), "3",
         "3", "1"},
        {"PerfectLandingScore", game, "PerfectLandingScore", READ(G::GetPerfectLandingScore()), "5",
         "5", "2"},
        {"CoinCollectScore", game, "CoinCollectScore", READ(G::GetCoinCollectScore()), "4", "4",
         "1"},
        {"SkinsUnlockLevel", game, "SkinsUnlockLevel", READ(G::GetSkinsUnlockLevel()), "3", "3",
         "1"},
        {"LeaderboardUnlockLevel", game, "LeaderboardUnlockLevel",
         READ(G::GetLeaderboardUnlockLevel()), "5", "5", "1"},
        {"LevelsUnlockLevel", game, "LevelsUnlockLevel", READ(G::GetLevelsUnlockLevel()), "2", "2",
         "1"},
        {"SettingsUnlockLevel", game, "SettingsUnlockLevel", READ(G::GetSettingsUnlockLevel()), "0",
         "0", "1"},
        {"CoinsUnlockLevel", game, "CoinsUnlockLevel", READ(G::GetCoinsUnlockLevel()), "7", "7",
         "1"},
        {"PreregistrationStartDate", game, "PreregistrationStartDate",
         READ(G::GetPreregistrationStartDateUnixTimestamp()), "1700000000", "1700000000", "0"},
        {"PreregistrationEndDate", game, "PreregistrationEndDate",
         READ(G::GetPreregistrationEndDateUnixTimestamp()), "2147483647", "2147483647", "0"},
        {"PreregistrationPopupDisplayLevel", game, "PreregistrationPopupDisplayLevel",
         READ(G::GetPreregistrationPopupDisplayLevel()), "4", "4", "2147483647"},
        {"ParallaxBackground", features, "ParallaxBackground",
         READ(F::IsParallaxBackgroundEnabled()), "1", "true", "false"},
        {"Customize", features, "UI.Custom", READ(F::IsCustomizeEnabled()), "1", "true", "false"},
        {"Events", features, "UI.Events", READ(F::IsEventsEnabled()), "1", "true", "false"},
        {"EndlessMode", features, "UI.EndlessMode", READ(F::IsEndlessModeEnabled()), "true", "true",
         "false"},
        {"Vibration", features, "Vibration", READ(F::IsVibrationEnabled()), "1", "true", "false"},
        {"ScreenShake", features, "ScreenShake", READ(F::IsScreenShakeEnabled()), "1", "true",
         "false"},
        {"PreregistrationPopup", features, "PreregistrationPopup",
         READ(F::IsPreregistrationPopupEnabled()), "1", "true", "false"},
        {"LevelStars", features, "LevelStars", READ(F::IsLevelStarsEnabled()), "1", "true",
         "false"},
        {"GlideMechanic", features, "GlideMechanic", READ(F::IsGlideMechanicEnabled()), "1", "true",
         "false"},
        {"BannerAds", ads, "IsBannerAdEnabled", READ(A::IsBannerAdsEnabled()), "1", "true",
         "false"},
        {"InterstitialAds", ads, "IsInterstitialAdEnabled", READ(A::IsInterstitalAdsEnabled()), "1",
         "true", "false"},
        {"RewardedVideoAds", ads, "IsRewardedVideoAdEnabled", READ(A::IsRewardedVideoAdsEnabled()),
         "1", "true", "false"},
        {"PerfectLandingRewardAmount", rewards, "PerfectLandingRewardAmount",
         READ(R::GetPerfectLandingRewardAmount()), "3", "3", "1"},
        {"CoinHitRewardAmount", rewards, "CoinHitRewardAmount", READ(R::GetCoinHitRewardAmount()),
         "2", "2", "1"},
    };
}

#undef READ

/// Each accessor's row, keyed by `key` (of its own table) with `column` = `value`.
test::FlightRows RowsOf(const std::vector<Accessor>& accessors, const std::string& column,
                        const std::function<std::string(const Accessor&)>& value) {
    test::FlightRows rows;
    // InitialCoins with column ConfigValue and its stored text gives the pair "GameConfig" and
    // "pk_ConfigKey=InitialCoins;ConfigValue=50;". The value goes in unescaped, so a stored text
    // must not contain a semicolon.
    for (const Accessor& a : accessors)
        rows.push_back({a.table, "pk_ConfigKey=" + a.key + ";" + column + "=" + value(a) + ";"});
    return rows;
}

class ConfigValues : public test::ConfigTest {
  protected:
    void ExpectDefaults(const std::string& situation) {
        // Uses EXPECT rather than ASSERT, so one run reports each getter that is off; `situation`
        // tells which setup it failed in.
        for (const Accessor& a : Accessors()) {
            EXPECT_EQ(a.read(), a.fallback) << a.name << " (" << situation << ")";
        }
    }
};

TEST_F(ConfigValues, AnswerTheirDefaultsWithoutAConfigSystem) {
    // The flight holds a good value for each getter, so a default here shows that loaded tables
    // are not enough without a ConfigSystem.
    UseFlight(RowsOf(Accessors(), "ConfigValue", [](const Accessor& a) { return a.stored; }));
    ExpectDefaults("no ConfigSystem");
}

TEST_F(ConfigValues, ReadTheirRowsOfTheConfigValueColumn) {
    UseFlight(RowsOf(Accessors(), "ConfigValue", [](const Accessor& a) { return a.stored; }));
    AddConfigSystem();
    for (const Accessor& a : Accessors()) {
        EXPECT_EQ(a.read(), a.expected) << a.name << " read from " << a.table << "." << a.key;
    }
}

TEST_F(ConfigValues, AnswerTheirDefaultsWhenTheTablesAreMissing) {
    // InitialCoins exists, but in another table. Its 9 must not be found, because a getter looks
    // in its own table.
    UseFlight({{"Other", "pk_ConfigKey=InitialCoins;ConfigValue=9;"}});
    AddConfigSystem();
    ExpectDefaults("no tables");
    EXPECT_TRUE(log_.Contains("Table GameConfig doesn't exist"));
}

TEST_F(ConfigValues, AnswerTheirDefaultsWhenTheRowsAreMissing) {
    // All four tables exist this time, so the lookup gets past the table and fails at the row,
    // which logs a different message from the missing table.
    UseFlight({{"GameConfig", "pk_ConfigKey=Unrelated;ConfigValue=1;"},
               {"EnableFeatures", "pk_ConfigKey=Unrelated;ConfigValue=1;"},
               {"AdsConfig", "pk_ConfigKey=Unrelated;ConfigValue=1;"},
               {"Rewards", "pk_ConfigKey=Unrelated;ConfigValue=1;"}});
    AddConfigSystem();
    ExpectDefaults("no rows");
    EXPECT_TRUE(log_.Contains("Value GameConfig.InitialCoins doesn't exist"));
}

TEST_F(ConfigValues, AnswerTheirDefaultsWhenTheColumnIsMissing) {
    // The same good values under a column named "value": they must be ignored, since the getters
    // read ConfigValue.
    UseFlight(RowsOf(Accessors(), "value", [](const Accessor& a) { return a.stored; }));
    AddConfigSystem();
    ExpectDefaults("rows without ConfigValue");
}

TEST_F(ConfigValues, AnswerTheirDefaultsForValuesThatDoNotConvert) {
    // Text values take anything, so only the typed accessors are checked here.
    std::vector<Accessor> typed;
    for (const Accessor& a : Accessors()) {
        // Tests the key and not the name: the keys end in "URL" while the names are spelled "Url",
        // which this case-sensitive search would miss.
        if (a.key.find("URL") == std::string::npos && a.key != "DefaultPlayerName")
            typed.push_back(a);
    }
    // "yes" is neither a number nor one of the accepted switch texts, so it fails for numbers and
    // switches alike.
    UseFlight(RowsOf(typed, "ConfigValue", [](const Accessor&) { return std::string("yes"); }));
    AddConfigSystem();
    for (const Accessor& a : typed) EXPECT_EQ(a.read(), a.fallback) << a.name << " of \"yes\"";
    EXPECT_TRUE(log_.Contains("Get flight value error"));
}

TEST_F(ConfigValues, ReadSwitchesAsOneZeroOrTrueFalse) {
    struct Case {
        std::string stored;
        bool expected;
    };
    // One system serves all cases; each UseFlight below swaps the tables under it.
    AddConfigSystem();
    // Letter case does not matter for true and false, but "yes", "2" and an empty text do not
    // switch the feature on.
    for (const Case& c :
         {Case{"1", true}, Case{"0", false}, Case{"true", true}, Case{"True", true},
          Case{"FALSE", false}, Case{"yes", false}, Case{"2", false}, Case{"", false}}) {
        UseFlight({{"EnableFeatures", "pk_ConfigKey=Vibration;ConfigValue=" + c.stored + ";"}});
        EXPECT_EQ(EnableFeatureConfigValue::IsVibrationEnabled(), c.expected)
            << "Vibration = \"" << c.stored << "\"";
    }
    UseFlight({{"EnableFeatures", "pk_ConfigKey=Vibration;ConfigValue=1;"}});
    EXPECT_TRUE(EnableFeatureConfigValue::IsEnabled("vibration", true))
        << "keys are case-sensitive: another key reads the default";
    // The check above would also pass if "vibration" matched the stored 1. With false as the
    // default, such a match would answer true here, so the two calls together show that the
    // default is what comes back.
    EXPECT_FALSE(EnableFeatureConfigValue::IsEnabled("vibration", false));
}

TEST_F(ConfigValues, ReadPreregistrationDatesAsThirtyTwoBitIntegers) {
    struct Case {
        std::string stored;
        std::int64_t expected;
    };
    AddConfigSystem();
    // 2147483648 is one above the largest 32-bit integer and must give the default 0 instead of
    // wrapping to a negative number. A negative value within range, such as -5, is taken as it
    // stands.
    for (const Case& c : {Case{"1700000000", 1700000000}, Case{"-5", -5}, Case{"2147483648", 0},
                          Case{"99999999999", 0}, Case{"1.5", 0}}) {
        UseFlight({{"GameConfig",
                    "pk_ConfigKey=PreregistrationStartDate;ConfigValue=" + c.stored + ";"}});
        EXPECT_EQ(GameConfigValue::GetPreregistrationStartDateUnixTimestamp(), c.expected)
            << "PreregistrationStartDate = \"" << c.stored << "\"";
    }
}

TEST_F(ConfigValues, TakeANewFlightAtTheNextCall) {
    AddConfigSystem();
    UseFlight({{"GameConfig", "pk_ConfigKey=InitialCoins;ConfigValue=10;"}});
    EXPECT_EQ(GameConfigValue::GetInitialCoins(), 10);
    // The same getter must answer 20 next, so it cannot keep the 10 it has already read.
    UseFlight({{"GameConfig", "pk_ConfigKey=InitialCoins;ConfigValue=20;"}});
    EXPECT_EQ(GameConfigValue::GetInitialCoins(), 20);
}

TEST_F(ConfigValues, AppendTheDeviceToTheMoreGamesAddressAsStored) {
    AddConfigSystem();
    // An empty value still counts as found: the default address stays out, and just the device is
    // left.
    UseFlight({{"GameConfig", "pk_ConfigKey=MoreGamesURL;ConfigValue=;"}});
    EXPECT_EQ(GameConfigValue::GetMoreGamesUrl(), "android");
}

TEST_F(ConfigValues, PointTheMoreGamesDefaultAtTheServerInForce) {
    // No ConfigSystem is added, so the getter answers its default, which must follow this override
    // and not the environment's host. The override is static; the fixture clears it before and
    // after each test.
    ASSERT_TRUE(ServerOverrides::SetGameServicesHost("http://127.0.0.1:8080"));
    EXPECT_EQ(GameConfigValue::GetMoreGamesUrl(),
              PercentEncoding::Encode("http://127.0.0.1:8080/moreGames2/moregames.php?appName=" +
                                      ApplicationInfo::BundleId() + "&device=") +
                  "android");
}

TEST(PercentEncoding, EncodesAllButUnreservedBytesAndDecodesBack) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    // Encoding works byte by byte: the two UTF-8 bytes C3 A9 of one letter become two escapes.
    // Letters, digits and the marks - _ . ~ pass unchanged.
    for (const Case& c :
         {Case{"https://a.b/c?d=e&f=g h", "https%3A%2F%2Fa.b%2Fc%3Fd%3De%26f%3Dg%20h"},
          Case{"A-Z_a.z~0", "A-Z_a.z~0"}, Case{"", ""}, Case{"\xC3\xA9", "%C3%A9"}}) {
        EXPECT_EQ(PercentEncoding::Encode(c.plain), c.encoded) << c.plain;
        // Decode answers an optional, so the empty text must come back as a present empty string
        // and not as a failure.
        EXPECT_EQ(PercentEncoding::Decode(c.encoded), c.plain) << c.encoded;
    }
    // Lower-case hex digits are accepted although Encode writes upper-case ones, and a plus sign
    // stays a plus sign instead of becoming a space.
    EXPECT_EQ(PercentEncoding::Decode("%2f%2F+"), "//+");
    // A cut-off or non-hex escape fails the whole text; for "a%" the valid start is not returned
    // either.
    for (const std::string bad : {"%", "%2", "%G0", "a%"}) {
        EXPECT_FALSE(PercentEncoding::Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace tovrin::test
