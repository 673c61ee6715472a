/*
 * Turns a screen state into unit loads and unloads by looking up its row in one constant table.
 * SetState checks that the state's unit exists, finds the row and applies its changes in table
 * order through the UISystem singleton. UnloadState takes down the row's own unit and leaves other
 * units that SetState loaded. Close buttons are bound by a load callback, and their handlers come
 * back through UnloadState and a Show method, so closing About leads to Settings and closing
 * Settings leads to Main. Without a UISystem, loads and unloads do nothing.
 */
#include "ui/flow/UIManager.h"

#include <array>
#include <string_view>

#include "frame/ExceptionThrower.h"
#include "frame/QoDebug.h"
#include "frame/SceneNames.h"
#include "frame/Singleton.h"
#include "frame/TextFormat.h"
#include "gameplay/camera/CameraHelper.h"
#include "ui/core/UIButton.h"
#include "ui/core/UICloseButtonHandler.h"
#include "ui/core/UIController.h"
#include "ui/core/UISystem.h"

namespace tovrin {
namespace {

// Opening customize turns the world camera off, so closing it has to turn the camera on again,
// which closing settings does not need.
void OnCustomizeClosed() {
    UIManager::UnloadState(UIState::Custom);
    CameraHelper::EnableWorldCamera();
    UIManager::ShowMainScreen();
}

void OnSettingsClosed() {
    // The Main row does not unload Settings, so it has to be taken down here or it would stay up
    // with the main screen.
    UIManager::UnloadState(UIState::Settings);
    UIManager::ShowMainScreen();
}

void OnAboutClosed() {
    // The Settings row unloads MainScreen but not About, so About is unloaded explicitly.
    UIManager::UnloadState(UIState::About);
    UIManager::ShowSettingsScreen();
}

/// One unit change of a SetState.
struct UnitChange {
    // None has to stay the default kind, because it fills the unused slots of a row.
    enum class Kind { None, Load, Unload, LoadDebugUnit };
    Kind kind = Kind::None;
    const char* unit = nullptr;
};

constexpr UnitChange Load(const char* unit) {
    return {UnitChange::Kind::Load, unit};
}
constexpr UnitChange Unload(const char* unit) {
    return {UnitChange::Kind::Unload, unit};
}
/// Loaded only in a development build that has the unit (it belongs to the developer tools).
constexpr UnitChange LoadDebugUnit(const char* unit) {
    return {UnitChange::Kind::LoadDebugUnit, unit};
}

/// A screen state: its name, the unit UnloadState takes down, and SetState's unit changes in
/// their order.
struct UIStateRow {
    UIState state;
    const char* name;
    /// nullptr: none.
    const char* unit;
    // Four slots fit the longest row, Game. Win names two changes, so its other two slots stay
    // Kind::None and Apply skips them. A row with five changes needs a larger array.
    std::array<UnitChange, 4> changes;
    /// Bound to the close button of `unit` once it is in (nullptr: no close button).
    void (*onClose)() = nullptr;
    /// A state the game does not offer: SetState and UnloadState refuse it with an error.
    bool unsupported = false;
};

using Unit = SceneNames;

// clang-format off
constexpr UIStateRow kStates[] = {
    {UIState::Main, "Main", Unit::UI_MAIN,
     {LoadDebugUnit(Unit::DEBUG), Load(Unit::UI_MAIN), Unload(Unit::UI_GAME_ANIMATION)}},
    {UIState::Game, "Game", Unit::UI_GAME,
     {Unload(Unit::UI_MAIN), Unload(Unit::UI_QUIT_LEVEL), Load(Unit::UI_GAME),
      Load(Unit::UI_GAME_ANIMATION)}},
    {UIState::QuitLevel, "QuitLevel", Unit::UI_QUIT_LEVEL,
     {Unload(Unit::UI_GAME), Load(Unit::UI_QUIT_LEVEL)}},
    {UIState::Tutorial, "Tutorial", Unit::UI_TUTORIAL,
     {Load(Unit::UI_TUTORIAL)}},
    {UIState::Win, "Win", Unit::UI_GAME_WON,
     {Unload(Unit::UI_GAME), Load(Unit::UI_GAME_WON)}},
    {UIState::GameOver, "GameOver", Unit::UI_GAME_OVER,
     {Unload(Unit::UI_GAME), Load(Unit::UI_GAME_OVER)}},
    {UIState::Custom, "Custom", Unit::UI_CUSTOMIZE,
     {Unload(Unit::UI_MAIN), Load(Unit::UI_CUSTOMIZE)}, &OnCustomizeClosed},
    {UIState::Events, "Events", nullptr,
     {}, nullptr, /*unsupported=*/true},
    {UIState::Settings, "Settings", Unit::UI_SETTTINGS,
     {Unload(Unit::UI_MAIN), Load(Unit::UI_SETTTINGS)}, &OnSettingsClosed},
    {UIState::About, "About", Unit::UI_ABOUT,
     {Unload(Unit::UI_SETTTINGS), Load(Unit::UI_ABOUT)}, &OnAboutClosed},
    {UIState::LevelSelect, "LevelSelect", Unit::UI_LEVEL_SELECT,
     {Unload(Unit::UI_MAIN), Load(Unit::UI_LEVEL_SELECT)}},
    {UIState::PreReg, "PreReg", Unit::UI_PREREG,
     {Load(Unit::UI_PREREG), Unload(Unit::UI_GAME_ANIMATION)}},
    {UIState::Redeem, "Redeem", Unit::UI_REDEEM,
     {Load(Unit::UI_REDEEM), Unload(Unit::UI_MAIN)}},
};
// clang-format on

/// The row of `state`, or nullptr for a value outside the enumeration.
const UIStateRow* FindRow(UIState state) {
    // The enumeration's values are sparse (Main is 100, Redeem is 1000), so they cannot index the
    // table and the rows are scanned.
    for (const UIStateRow& row : kStates) {
        if (row.state == state)
            return &row;
    }
    return nullptr;
}

void LoadUnit(const char* name, std::function<void(const UIScene&)> callback = {}) {
    if (::tovrin::UISystem* system = UIManager::UISystem())
        system->LoadAsync(name, true, std::move(callback));
}

// Accepts the empty name that StateUnit gives for a state without a unit and does nothing with it.
void UnloadUnit(const std::string& name) {
    if (name.empty())
        return;
    if (::tovrin::UISystem* system = UIManager::UISystem())
        system->UnloadAsync(name);
}

/// Once the unit is in, binds its close button to `onClose`.
std::function<void(const UIScene&)> WithCloseButton(void (*onClose)()) {
    // Captures only a pointer to a free function, so the callback stays valid after SetState
    // returns. The controller is looked up when the callback runs; a scene without one gets no
    // binding.
    return [onClose](const UIScene& scene) {
        if (UIController* controller = scene.Controller.Get())
            UIManager::AttachCloseButton(*controller, UIManager::CLOSE_BUTTON_ID, onClose);
    };
}

bool HasDebugUnit(const char* unit) {
    const ::tovrin::UISystem* system = UIManager::UISystem();
    // Both conditions count: a release build skips the unit even if it is there, and a development
    // build without the unit does not ask for it.
    return QoDebug::IsDebugBuild() && system && system->HasUnit(unit);
}

void Apply(const UIStateRow& row, const UnitChange& change) {
    switch (change.kind) {
        case UnitChange::Kind::None:
            return;
        case UnitChange::Kind::Unload:
            UnloadUnit(change.unit);
            return;
        case UnitChange::Kind::LoadDebugUnit:
            if (HasDebugUnit(change.unit))
                LoadUnit(change.unit);
            return;
        case UnitChange::Kind::Load:
            // Only the row's own unit gets the close handler. The names are compared as text, not
            // as pointers, so equal names match wherever they are stored. A row with onClose must
            // also have a unit, because a string_view cannot be built from a null pointer.
            if (row.onClose && std::string_view(change.unit) == row.unit)
                LoadUnit(change.unit, WithCloseButton(row.onClose));
            else
                LoadUnit(change.unit);
            return;
    }
}

// The row's name fills {0}, so Events gives "Events is not yet supported".
void RejectUnsupported(const UIStateRow& row) {
    ExceptionThrower::Throw(FormatText(UIManager::ERROR_NOT_SUPPORTED, {row.name}));
}

/// False, with a debug line, when the state's screen is not part of the game.
bool HasScreen(UIState state) {
    const std::string unit = UIManager::StateUnit(state);
    const ::tovrin::UISystem* system = UIManager::UISystem();
    // Also true when there is nothing to check: Events has to get past this to reach its rejection
    // in SetState, and an unknown state to reach the missing-row test.
    if (unit.empty() || !system || system->HasUnit(unit))
        return true;
    QoDebug::LogWarningFormat(::tovrin::UISystem::TAG,
                              "{0} has no screen yet ({1}); nothing changes.",
                              {UIStateName(state), unit});
    return false;
}

}  // namespace

::tovrin::UISystem* UIManager::UISystem() {
    return Singleton::GetInstance<::tovrin::UISystem>();
}

void UIManager::SetState(UIState state) {
    // Has to come before any change: the Settings row unloads MainScreen first, so a later check
    // could leave no screen up.
    if (!HasScreen(state))
        return;
    const UIStateRow* row = FindRow(state);
    if (!row)
        return;
    if (row->unsupported) {
        RejectUnsupported(*row);
        return;
    }
    for (const UnitChange& change : row->changes) Apply(*row, change);
}

std::string UIManager::StateUnit(UIState state) {
    const UIStateRow* row = FindRow(state);
    // The test of unit matters, because building a std::string from a null pointer is undefined.
    return row && row->unit ? row->unit : std::string();
}

void UIManager::UnloadState(UIState state) {
    const UIStateRow* row = FindRow(state);
    // If the rejection returns, the unload below still has no effect, since Events has no unit and
    // gives an empty name.
    if (row && row->unsupported)
        RejectUnsupported(*row);
    UnloadUnit(StateUnit(state));
}

void UIManager::LoadCoinsUI() {
    LoadUnit(SceneNames::UI_COINS);
}

void UIManager::UnloadCoinsUI() {
    UnloadUnit(SceneNames::UI_COINS);
}

void UIManager::AttachCloseButton(UIController& controller, const std::string& buttonID,
                                  std::function<void()> callback) {
    // One handler per controller: a second call is ignored even when it names another button.
    if (controller.GetComponent<UICloseButtonHandler>())
        return;
    auto& handler = controller.gameObject().AddComponent<UICloseButtonHandler>();
    handler.SetCloseButton(controller.GetElement<UIButton>(buttonID), std::move(callback));
}

// A value without a row, such as 150, gives "150", so a message can still identify it.
std::string UIStateName(UIState state) {
    const UIStateRow* row = FindRow(state);
    return row ? row->name : std::to_string(static_cast<int>(state));
}

}  // namespace tovrin
