#include "gameplay/flow/GameState.h"

namespace tovrin {

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Unset:
            return "Unset";
        case GameState::Game:
            return "Game";
        case GameState::GameReady:
            return "GameReady";
        case GameState::GameStarted:
            return "GameStarted";
        case GameState::GameComplete:
            return "GameComplete";
        case GameState::GameOver:
            return "GameOver";
    }
    return "Unknown";
}

}  // namespace tovrin
