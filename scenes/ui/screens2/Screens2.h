#pragma once
// The settings, about and level-select screens, the language popup and the systems behind
// them (audio, popups, the back key, the level-select reactions, the localization), as the
// game's UI root takes them in:
//
//   AddScreens2Units(*database);                 // in UIUnitDatabase()
//   RegisterScreens2Scenes(registry, nextIndex); // in RegisterUIScenes(), after the others
//   BuildScreens2Systems(root.transform());      // in BuildUIRoot()
//   InstallGameLocalization();                   // in the game scene's builder, before the UI

#include <memory>
#include <vector>

#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "frame/AssetDatabase.h"

namespace tovrin {

struct Screens2Unit {
    const char* name;
    engine::SceneBuilder builder;
};

/// "SettingsUIScene", "AboutUIScene" and "LevelSelectUIScene" with their builders.
const std::vector<Screens2Unit>& Screens2Units();
/// Adds the scene-unit definitions of Screens2Units() to `database`.
void AddScreens2Units(AssetDatabase& database);
/// Registers the units' scenes from `firstBuildIndex` on; returns the next free index.
int RegisterScreens2Scenes(engine::SceneRegistry& registry, int firstBuildIndex);

/// Under `parent`: the audio system (with the game's sounds and the stored switches applied),
/// the popup manager, the back-button service with the back navigator, and the level-select
/// event handler, each registered in the singleton map.
void BuildScreens2Systems(engine::Transform& parent);

/// Reads the localization table, chooses the language and makes every screen's texts
/// (ScreenText) translate through it. Before the first screen is built.
void InstallGameLocalization();

/// The game's sounds by audio ID ("sfx_flap", "sfx_land", "music_gameplay", ...).
std::shared_ptr<AssetDatabase> GameAudioDatabase();
/// The popups of the popup manager ("LanguagePopup").
std::shared_ptr<AssetDatabase> PopupDatabase();

void BuildSettingsUIScene(engine::Scene& scene);
void BuildAboutUIScene(engine::Scene& scene);
void BuildLevelSelectUIScene(engine::Scene& scene);

/// The audio IDs of the game's sounds.
struct GameAudioIds {
    static constexpr const char* FLAP = "sfx_flap";
    static constexpr const char* DEATH = "sfx_death";
    static constexpr const char* LAND = "sfx_land";
    static constexpr const char* LAND_PERFECT = "sfx_land_perfect";
    static constexpr const char* LAND_GOAL = "sfx_land_goal";
    static constexpr const char* COIN = "sfx_coin";
    static constexpr const char* STAR = "sfx_star";
    static constexpr const char* CLICK = "sfx_click";
    static constexpr const char* WIN = "sfx_win";
    static constexpr const char* GAMEPLAY_MUSIC = "music_gameplay";
};

}  // namespace tovrin
