#pragma once
// The "GameConfig" table: one row per tuning value, read from the column "ConfigValue".
// Every accessor looks the value up anew (a new flight takes effect at the next call) and
// answers with its fixed default when there is no configuration system, row or value.

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrin {

class GameConfigValue {
  public:
    static constexpr std::string_view TABLE_NAME = "GameConfig";
    static constexpr std::string_view COLUMN_NAME = "ConfigValue";

    // Row keys.
    static constexpr std::string_view REVIVE_TIMER_DURATION = "ReviveTimerDuration";
    static constexpr std::string_view LEVEL_ITEM_SPACING = "LevelItemSpacing";
    static constexpr std::string_view MOVING_PLATFORM_SPEED = "MovingPlatformSpeed";
    static constexpr std::string_view MOVING_PLATFORM_RANGE_HORIZONTAL =
        "MovingPlatformRangeHorizontal";
    static constexpr std::string_view MOVING_PLATFORM_RANGE_VERTICAL =
        "MovingPlatformRangeVertical";
    static constexpr std::string_view TERMS_OF_SERVICE_URL = "TermsOfServiceURL";
    static constexpr std::string_view PRIVACY_POLICY_URL = "PrivacyPolicyURL";
    static constexpr std::string_view MORE_GAMES_URL = "MoreGamesURL";
    static constexpr std::string_view INITIAL_COINS = "InitialCoins";
    static constexpr std::string_view DEFAULT_PLAYER_NAME = "DefaultPlayerName";
    static constexpr std::string_view HIGHEST_BOUNCE_POINT = "HighestBouncePoint";
    static constexpr std::string_view NORMAL_LANDING_SCORE = "NormalLandingScore";
    static constexpr std::string_view PERFECT_LANDING_SCORE = "PerfectLandingScore";
    static constexpr std::string_view COIN_COLLECT_SCORE = "CoinCollectScore";
    static constexpr std::string_view SKINS_UNLOCK_LEVEL = "SkinsUnlockLevel";
    static constexpr std::string_view LEADERBOARD_UNLOCK_LEVEL = "LeaderboardUnlockLevel";
    static constexpr std::string_view LEVELS_UNLOCK_LEVEL = "LevelsUnlockLevel";
    static constexpr std::string_view SETTINGS_UNLOCK_LEVEL = "SettingsUnlockLevel";
    static constexpr std::string_view COINS_UNLOCK_LEVEL = "CoinsUnlockLevel";
    static constexpr std::string_view PREREGISTRATION_START_DATE = "PreregistrationStartDate";
    static constexpr std::string_view PREREGISTRATION_END_DATE = "PreregistrationEndDate";
    static constexpr std::string_view PREREGISTRATION_POPUP_DISPLAY_LEVEL =
        "PreregistrationPopupDisplayLevel";

    /// Appended to the stored more-games address: it fills the address's device parameter.
    static constexpr std::string_view MORE_GAMES_DEVICE = "android";
    /// The more-games page on the game-services server.
    static constexpr std::string_view MORE_GAMES_PATH = "/moreGames2/moregames.php";

    GameConfigValue() = delete;

    /// Seconds of the game-over revive countdown (3).
    static float GetReviveTimerDuration();
    /// 4; read by nothing in the game (the slot spacing is scene data).
    static float GetLevelItemSpacing();
    /// Seconds a moving platform takes for one sweep (1).
    static float GetMovingPlatformSpeed();
    /// Length of a horizontal / vertical sweep in world units (4 each).
    static float GetMovingPlatformHorizontalRange();
    static float GetMovingPlatformVerticalRange();
    /// Percent-encoded addresses (PercentEncoding); the screens decode them. The defaults are
    /// the environment's termsOfServiceUrl and privacyPolicyUrl, encoded.
    static std::string GetTermsOfServiceUrl();
    static std::string GetPrivacyPolicyUrl();
    /// The stored address followed by "android". Its default is DefaultMoreGamesUrl(),
    /// encoded.
    static std::string GetMoreGamesUrl();
    /// The more-games page of the game-services host in force, with the app's identifier as
    /// appName and an empty device parameter (plain, not encoded).
    static std::string DefaultMoreGamesUrl();
    /// Coins of a new player (0).
    static std::int32_t GetInitialCoins();
    /// "Player".
    static std::string GetDefaultPlayerName();
    /// Jumps starting above a third of this height shake the screen harder (15).
    static std::int32_t GetHighestBouncePoint();
    /// Points per normal landing (1), perfect landing (2) and coin (1).
    static std::int32_t GetNormalLandingScore();
    static std::int32_t GetPerfectLandingScore();
    static std::int32_t GetCoinCollectScore();
    /// Completed levels before each main-screen feature appears (1 each).
    static std::int32_t GetSkinsUnlockLevel();
    static std::int32_t GetLeaderboardUnlockLevel();
    static std::int32_t GetLevelsUnlockLevel();
    static std::int32_t GetSettingsUnlockLevel();
    static std::int32_t GetCoinsUnlockLevel();
    /// Unix seconds, stored as 32-bit integers (0; a value that does not fit reads as 0).
    static std::int64_t GetPreregistrationStartDateUnixTimestamp();
    static std::int64_t GetPreregistrationEndDateUnixTimestamp();
    /// Completed levels before the preregistration popup shows (2147483647: never).
    static std::int32_t GetPreregistrationPopupDisplayLevel();
};

}  // namespace tovrin
