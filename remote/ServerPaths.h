#pragma once
// The fixed paths of the game-services server (and the log server) that the game calls;
// ServerAddresses puts them on the host in force. The Flight download path is only part of
// the enciphered Flight address (EnvironmentVariables::flightApi) and is not listed here.

namespace tovrin {

struct ServerPaths {
    static constexpr const char* GET_DATA = "/quenloFlights/getData.php";
    static constexpr const char* GET_COUNTRY_WITH_IP = "/quenloPlatform2/getCountryWithIP.php";
    static constexpr const char* CREATE_WITH_UDID = "/quenloAuthentication/createWithUdid.php";
    static constexpr const char* DELETE_WITH_UDID = "/quenloAuthentication/deleteWithUdid.php";
    static constexpr const char* LOGIN_WITH_UDID = "/quenloAuthentication/loginWithUdid.php";
    static constexpr const char* GET_SERVERSIDE_TIMESTAMP =
        "/quenloPlatform/getServersideTimestamp.php?format=unixstamp";
    static constexpr const char* SUBMIT_CRASH_LOG = "/quenloPlatform/submitCrashLog.php";
    static constexpr const char* SUBMIT_ERROR_LOG = "/quenloPlatform/submitErrorLog.php";
    /// On the log server.
    static constexpr const char* LOG_TO_SQL = "/quenloPlatform/logToSql.php";
    static constexpr const char* ADD_SCORE = "/quenloLeaderboards/addScore.php";
    static constexpr const char* GET_ALL_TIME_SCORES_BY_STAGE_NUM =
        "/quenloLeaderboards/getAllTimeScoresByStageNum.php";
    static constexpr const char* GET_DAILY_SCORES = "/quenloLeaderboards/getDailyScores.php";
    static constexpr const char* GET_WEEKLY_SCORES = "/quenloLeaderboards/getWeeklyScores.php";
    static constexpr const char* REDEEM_CREDITS = "/quenloPlatform2/redeemCredits.php";
    static constexpr const char* GET_USER_SHARE_DATA = "/quenloMultiplayer/getUserShareData.php";
    static constexpr const char* UPDATE_USER_SHARE_DATA_LARGE =
        "/quenloMultiplayer/updateUserShareDataLarge.php";
};

}  // namespace tovrin
