#pragma once
// The game's sounds: their audio IDs, the database the audio system loads them from, and the
// audio system itself, as the UI root builds it. The gameplay and UI builders name sounds by
// these IDs.

#include <memory>

#include "engine/core/Transform.h"
#include "frame/AssetDatabase.h"

namespace tovrin {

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

/// The game's sounds by audio ID ("sfx_flap", "sfx_land", "music_gameplay", ...).
std::shared_ptr<AssetDatabase> GameAudioDatabase();

/// Under `parent`: the audio system over GameAudioDatabase() (with the stored switches
/// applied), registered in the singleton map.
void BuildAudioSystem(engine::Transform& parent);

}  // namespace tovrin
