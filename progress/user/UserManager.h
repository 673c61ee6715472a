#pragma once
// UserManager: the only way to the player's record. Init names the record's identifier in the
// object store (once), LoadData reads it (a new player's record when nothing is stored, or
// when the stored one does not read; see StoredRecord.h) and keeps it in memory for the rest
// of the process, so every reader sees the same object. Requests before the load do nothing.
//
//   UserManager::UpdateAndSaveUserData([](UserData& user) { user.CompleteLevel(7); });
//
// A new player's name and coins are the config values "DefaultPlayerName" ("Player") and
// "InitialCoins" (0), read through ProgressConfigSource. Main thread only; callbacks run
// synchronously inside the request.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "progress/user/UserData.h"

namespace tovrin {

template <class T>
class SaveDataManager;

class UserManager {
  public:
    static constexpr const char* TAG = "UserData";
    static constexpr const char* ERROR_NOT_INITIALIZED = "Call Init first.";
    static constexpr const char* CONFIG_DEFAULT_PLAYER_NAME = "DefaultPlayerName";
    static constexpr const char* CONFIG_INITIAL_COINS = "InitialCoins";

    using UserDataAction = std::function<void(UserData&)>;

    UserManager() = delete;

    /// Creates the record manager for `path`; later calls do nothing.
    static void Init(const std::string& path);
    static bool IsInitialized();
    /// Reads the record into memory and returns it. Before Init it raises "Call Init first."
    /// through ExceptionThrower (with the raiser off it answers a detached new player's
    /// record).
    static UserData& LoadData();
    /// Writes the record now; false when it could not be written. Before Init as LoadData.
    static bool SaveData();
    /// True once LoadData has run.
    static bool IsLoaded();

    /// Calls `action` at once with the loaded record; nothing without a manager, an action or
    /// a loaded record.
    static void RequestUserData(const UserDataAction& action);
    /// Runs `action` on the record, then raises UserDataUpdated (nothing before the load).
    static void UpdateUserData(const UserDataAction& action);
    /// As UpdateUserData, writing the record between the action and the notification.
    static void UpdateAndSaveUserData(const UserDataAction& action);
    /// Raised with the record after every update.
    static engine::Signal<UserData&>& UserDataUpdated();

    /// The loaded record, or nullptr.
    static UserData* Data();
    /// The manager of the record (nullptr before Init).
    static SaveDataManager<UserData>* Manager();
    /// A new player's record from the config values and today's date.
    static UserData NewPlayerData();
};

}  // namespace tovrin
