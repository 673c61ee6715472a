/*
 * Holds the loaded user record and routes access to it. Init creates the manager, LoadData fills
 * it and sets the loaded flag, and from then on Data returns the record on which the request and
 * update calls run their action. Until that flag is set those calls return without running the
 * action or notifying observers.
 */
#include "progress/user/UserManager.h"

#include <optional>

#include "engine/core/Engine.h"
#include "frame/ExceptionThrower.h"
#include "frame/QoDebug.h"
#include "progress/SaveDataManager.h"
#include "progress/user/ProgressConfigSource.h"
#include "progress/user/UserDataJsonInternal.h"

namespace tovrin {
namespace {

struct UserManagerState {
    std::unique_ptr<SaveDataManager<UserData>> manager;
    // Separate from `manager`, which exists from Init on, before any record has been read.
    bool loaded = false;
    engine::Signal<UserData&> updated;
    /// What LoadData hands out, with the raiser off, before Init: a new player's record that
    /// no manager saves.
    UserData detached;
};

UserManagerState& State() {
    return engine::CurrentExtension<UserManagerState>();
}

/// Throws "Call Init first." when there is no manager; false when the raiser is off.
bool RequireManager() {
    if (State().manager)
        return true;
    // Throw returns when the raiser is off, so callers must still handle the false result.
    ExceptionThrower::Throw(UserManager::ERROR_NOT_INITIALIZED);
    return false;
}

void ReportCorrections(const std::vector<std::string>& fixes) {
    for (const std::string& fix : fixes) {
        QoDebug::LogWarning(UserManager::TAG, "The stored record was corrected: " + fix);
    }
}

}  // namespace

void UserManager::Init(const std::string& path) {
    if (!State().manager)
        State().manager = std::make_unique<SaveDataManager<UserData>>(path);
}

bool UserManager::IsInitialized() {
    return State().manager != nullptr;
}

UserData& UserManager::LoadData() {
    if (!RequireManager()) {
        UserData& detached = State().detached;
        // Overwritten on every such call, so changes made to an earlier detached record are lost.
        detached = NewPlayerData();
        return detached;
    }
    SaveDataManager<UserData>& manager = *State().manager;
    // Stored fields are read over a new player's record, so a field that is absent keeps the
    // configured name or coins. Every call reads the store again.
    UserData data = LoadStoredRecord(TAG, manager.Path(), NewPlayerData(), &ReadUserData);
    // Must come before SetData, so that the manager receives a record already within the rules.
    ReportCorrections(data.Sanitize());
    manager.SetData(std::move(data));
    State().loaded = true;
    return manager.Data();
}

bool UserManager::SaveData() {
    if (!RequireManager())
        return false;
    return State().manager->SaveData();
}

bool UserManager::IsLoaded() {
    return State().manager && State().loaded;
}

void UserManager::RequestUserData(const UserDataAction& action) {
    // Calling an empty std::function would throw, hence the test of `action`.
    if (UserData* data = Data(); data && action)
        action(*data);
}

void UserManager::UpdateUserData(const UserDataAction& action) {
    UserData* data = Data();
    if (!data)
        return;
    RequestUserData(action);
    State().updated.Emit(*data);
}

void UserManager::UpdateAndSaveUserData(const UserDataAction& action) {
    UserData* data = Data();
    if (!data)
        return;
    RequestUserData(action);
    // The write comes before the signal, so changes an observer makes to the record are not part
    // of this save.
    SaveData();
    State().updated.Emit(*data);
}

engine::Signal<UserData&>& UserManager::UserDataUpdated() {
    return State().updated;
}

UserData* UserManager::Data() {
    return IsLoaded() ? &State().manager->Data() : nullptr;
}

SaveDataManager<UserData>* UserManager::Manager() {
    return State().manager.get();
}

// The config readers must be installed before this runs to have an effect; otherwise the name is
// "Player" with 0 coins. NewPlayer clamps the configured coins.
UserData UserManager::NewPlayerData() {
    return UserData::NewPlayer(ProgressConfigSource::Text(CONFIG_DEFAULT_PLAYER_NAME, "Player"),
                               ProgressConfigSource::Int(CONFIG_INITIAL_COINS, 0), DateTime::Now());
}

}  // namespace tovrin
