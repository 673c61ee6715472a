/*
 * Reads typed tuning values from one table through a single path: each getter names its row key
 * and built-in default, a typed helper fixes the value type, and Read adds the table and column
 * before asking EagerConfigSystem. Nothing is cached here, so two calls can differ if a new flight
 * arrives between them. The address getters work on percent-encoded text, and their defaults are
 * encoded first so that callers can decode either source alike.
 */
#include "remote/config/GameConfigValue.h"

#include <limits>

#include "frame/EnvironmentVariables.h"
#include "remote/ApplicationInfo.h"
#include "remote/ServerAddresses.h"
#include "remote/config/EagerConfigSystem.h"
#include "remote/config/PercentEncoding.h"

namespace tovrin {
namespace {

// T selects the conversion as well as the return type, so it must be one of the types ConfigSystem
// instantiates.
template <class T>
T Read(std::string_view key, T defaultValue) {
    return EagerConfigSystem::GetFlightValue<T>(
        GameConfigValue::TABLE_NAME, key, GameConfigValue::COLUMN_NAME, std::move(defaultValue));
}

float ReadFloat(std::string_view key, float defaultValue) {
    return Read<float>(key, defaultValue);
}

std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue) {
    return Read<std::int32_t>(key, defaultValue);
}

std::string ReadText(std::string_view key, std::string defaultValue) {
    return Read<std::string>(key, std::move(defaultValue));
}

}  // namespace

float GameConfigValue::GetReviveTimerDuration() {
    return ReadFloat(REVIVE_TIMER_DURATION, 3.0f);
}

float GameConfigValue::GetLevelItemSpacing() {
    return ReadFloat(LEVEL_ITEM_SPACING, 4.0f);
}

float GameConfigValue::GetMovingPlatformSpeed() {
    return ReadFloat(MOVING_PLATFORM_SPEED, 1.0f);
}

float GameConfigValue::GetMovingPlatformHorizontalRange() {
    return ReadFloat(MOVING_PLATFORM_RANGE_HORIZONTAL, 4.0f);
}

float GameConfigValue::GetMovingPlatformVerticalRange() {
    return ReadFloat(MOVING_PLATFORM_RANGE_VERTICAL, 4.0f);
}

// The default is built and encoded on every call, even when the flight supplies the address,
// because it is an ordinary argument.
std::string GameConfigValue::GetTermsOfServiceUrl() {
    return ReadText(TERMS_OF_SERVICE_URL,
                    PercentEncoding::Encode(EnvironmentVariables::Current().TermsOfServiceUrl()));
}

std::string GameConfigValue::GetPrivacyPolicyUrl() {
    return ReadText(PRIVACY_POLICY_URL,
                    PercentEncoding::Encode(EnvironmentVariables::Current().PrivacyPolicyUrl()));
}

// The device parameter must stay last and empty, since GetMoreGamesUrl completes it by plain
// appending.
std::string GameConfigValue::DefaultMoreGamesUrl() {
    return ServerAddresses::GameServices(MORE_GAMES_PATH) +
           "?appName=" + ApplicationInfo::BundleId() + "&device=";
}

// The suffix goes on after encoding: the default ends in "%26device%3D" and becomes
// "%26device%3Dandroid", which decodes to "&device=android". Its letters are unreserved, so they
// need no encoding of their own. A flight's address gets the same suffix and so has to end with
// the open parameter too.
std::string GameConfigValue::GetMoreGamesUrl() {
    return ReadText(MORE_GAMES_URL, PercentEncoding::Encode(DefaultMoreGamesUrl())) +
           std::string(MORE_GAMES_DEVICE);
}

std::int32_t GameConfigValue::GetInitialCoins() {
    return ReadInt(INITIAL_COINS, 0);
}

std::string GameConfigValue::GetDefaultPlayerName() {
    return ReadText(DEFAULT_PLAYER_NAME, "Player");
}

std::int32_t GameConfigValue::GetHighestBouncePoint() {
    return ReadInt(HIGHEST_BOUNCE_POINT, 15);
}

std::int32_t GameConfigValue::GetNormalLandingScore() {
    return ReadInt(NORMAL_LANDING_SCORE, 1);
}

std::int32_t GameConfigValue::GetPerfectLandingScore() {
    return ReadInt(PERFECT_LANDING_SCORE, 2);
}

std::int32_t GameConfigValue::GetCoinCollectScore() {
    return ReadInt(COIN_COLLECT_SCORE, 1);
}

std::int32_t GameConfigValue::GetSkinsUnlockLevel() {
    return ReadInt(SKINS_UNLOCK_LEVEL, 1);
}

std::int32_t GameConfigValue::GetLeaderboardUnlockLevel() {
    return ReadInt(LEADERBOARD_UNLOCK_LEVEL, 1);
}

std::int32_t GameConfigValue::GetLevelsUnlockLevel() {
    return ReadInt(LEVELS_UNLOCK_LEVEL, 1);
}

std::int32_t GameConfigValue::GetSettingsUnlockLevel() {
    return ReadInt(SETTINGS_UNLOCK_LEVEL, 1);
}

std::int32_t GameConfigValue::GetCoinsUnlockLevel() {
    return ReadInt(COINS_UNLOCK_LEVEL, 1);
}

// Read as 32 bits and only then widened, so the latest start that can be configured is 2147483647,
// in January 2038.
std::int64_t GameConfigValue::GetPreregistrationStartDateUnixTimestamp() {
    return ReadInt(PREREGISTRATION_START_DATE, 0);
}

std::int64_t GameConfigValue::GetPreregistrationEndDateUnixTimestamp() {
    return ReadInt(PREREGISTRATION_END_DATE, 0);
}

std::int32_t GameConfigValue::GetPreregistrationPopupDisplayLevel() {
    // The largest 32-bit value serves as a threshold no real level count reaches, so the popup
    // stays off until the flight sets a lower one.
    return ReadInt(PREREGISTRATION_POPUP_DISPLAY_LEVEL, std::numeric_limits<std::int32_t>::max());
}

}  // namespace tovrin
