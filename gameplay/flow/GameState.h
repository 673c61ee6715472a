#pragma once
// The coarse state of the game that other parts consult (GameplayManager::GameState).

#include <cstdint>

namespace tovrin {

enum class GameState : std::int32_t {
    Unset = 0,
    Game = 100,
    GameReady = 101,
    GameStarted = 102,
    GameComplete = 103,
    GameOver = 104,
};

/// The state's name ("GameReady"), for logs and the run summary.
const char* GameStateName(GameState state);

}  // namespace tovrin
