#pragma once
// SaveKeys: the framework's persistent keys, "Quenlo_" + area + "_" + NAME, with the store
// each one lives in and the area that owns it. Record-store identifiers are below.

namespace tovrin {

struct SaveKeys {
    // Preference store.
    static constexpr const char* LAST_UPDATE_HASH = "Quenlo_Flight_LAST_UPDATE_HASH";  // string
    static constexpr const char* LAST_FLIGHT_VERSION = "Quenlo_Flight_LAST_VERSION";   // string
    static constexpr const char* DOWNLOAD_FLIGHT_NUMBER = "Quenlo_DOWNLOAD_FLIGHT_NUMBER";  // int
    static constexpr const char* IS_OPT_OUT = "Quenlo_Privacy_IS_OPT_OUT";  // int 0/1
    static constexpr const char* GEO_CACHED_COUNTRY_CODE = "Quenlo_Geo_CACHED_COUNTRY_CODE";
    static constexpr const char* ENABLE_LOCALYTICS_LOGGING =
        "Quenlo_Localytics_ENABLE_LOCALYTICS_LOGGING";  // int 0/1
    static constexpr const char* ENABLE_LOCALYTICS_PUSH =
        "Quenlo_Localytics_ENABLE_LOCALYTICS_PUSH";                     // int 0/1
    static constexpr const char* RV_COUNT = "Quenlo_Logging_RV_COUNT";  // int
    /// Presence tested.
    static constexpr const char* IS_FIRST_LAUNCH = "Quenlo_Logging_IS_FIRST_LAUNCH";
    static constexpr const char* QO_ERROR_LOGGER_VERSION = "Quenlo_QoErrorLogger_Version";
    static constexpr const char* QO_LOGS_LOG_ID = "Quenlo_QoLogsHelper_logId";             // int
    static constexpr const char* QO_LOGS_OLDEST_ID = "Quenlo_QoLogsHelper_oldestLogId";    // int
    static constexpr const char* LAST_RATE_ME_VERSION = "Quenlo_RateMe_LAST_VERSION";      // string
    static constexpr const char* RATE_ME_COUNTER = "Quenlo_RateMe_COUNTER";                // int
    static constexpr const char* RATE_ME_IS_UPDATE_USER = "Quenlo_RateMe_IS_UPDATE_USER";  // 0/1
    static constexpr const char* RATE_ME_HAS_RATED = "Quenlo_RateMe_HAS_RATED";            // 0/1
    static constexpr const char* APP_UPDATE_COUNTER = "Quenlo_AppUpdate_COUNTER";          // int
    static constexpr const char* ADS_APP_INSTALL_TIMESTAMP = "Quenlo_Ads_APP_INSTALL_TIMESTAMP";
    static constexpr const char* ADS_GAME_WIN_COUNTER = "Quenlo_Ads_GAME_WIN_COUNTER";  // int
    static constexpr const char* SCREEN_RECORDING_OPTED_IN_RECORDING =
        "Quenlo_ScreenRecording_OPTED_IN_RECORDING";  // int 0/1

    // Save document.
    /// String; an older copy is read from the preference store.
    static constexpr const char* FIRST_LAUNCH_TIME = "Quenlo_Logging_FIRST_LAUNCH_TIME";
    static constexpr const char* LEADERBOARD_ALLTIME_HIGH_SCORE = "Quenlo_Leaderboard_ALL_TIME";
    static constexpr const char* LEADERBOARD_DAILY_HIGH_SCORE = "Quenlo_Leaderboard_DAILY";
    static constexpr const char* LEADERBOARD_DAILY_REFRESH_TIME =
        "Quenlo_Leaderboard_DAILY_REFRESH_TIME";
    static constexpr const char* LEADERBOARD_WEEKLY_HIGH_SCORE = "Quenlo_Leaderboard_WEEKLY";
    static constexpr const char* LEADERBOARD_WEEKLY_REFRESH_TIME =
        "Quenlo_Leaderboard_WEEKLY_REFRESH_TIME";
    /// Stored raw (no prefix, unmasked) as a 64-bit tick count.
    static constexpr const char* SAVE_DATA_LAST_UPDATE_TIME = "Quenlo_SaveData_LAST_UPDATE_TIME";
    /// The key in use is this + "_" + the unlock type in decimal.
    static constexpr const char* PROGRESSION_PROGRESS_VALUE = "Quenlo_Progression_PROGRESS";

    // Further preference keys.
    static constexpr const char* LOCALIZATION_CURRENT_LANGUAGE =
        "LocalizationHelper.CurrentLanguage";
    static constexpr const char* DID_SHOW_PREREG_POPUP = "DidShowPreregPopup";        // int 0/1
    static constexpr const char* DID_UNLOCK_PREREG_REWARD = "DidUnlockPreregReward";  // int 0/1
    /// String, default "US"; written only by the native side.
    static constexpr const char* COUNTRY_CODE = "countryCode";

    // Record-store identifiers.
    static constexpr const char* USER_DATA_ID = "USRDATA";
    static constexpr const char* PROGRESS_DATA_ID = "PROGRESSDATA";
    /// Followed by the signed decimal 32-bit hash of the unlockable id.
    static constexpr const char* UNLOCKABLE_ID_PREFIX = "BLT";
    static constexpr const char* DEBUG_PHYSICS_ID = "DEBUG_PHYSX";
    static constexpr const char* DEBUG_MOVEMENT_ID = "DEBUG_MOV";
    static constexpr const char* LEVEL_SAMPLE_ID = "LEVEL_SAMPLE";
};

}  // namespace tovrin
