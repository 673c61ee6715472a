#pragma once
// UIState: the screen states of the game and their names.

#include <string>

namespace tovrin {

enum class UIState {
    Main = 100,
    Game = 200,
    QuitLevel = 201,
    Tutorial = 202,
    Win = 300,
    GameOver = 400,
    Custom = 500,
    Events = 600,
    Settings = 700,
    About = 701,
    LevelSelect = 800,
    PreReg = 900,
    Redeem = 1000,
};

/// The enumerator's name ("GameOver"), or the number for a value outside the enumeration.
std::string UIStateName(UIState state);

}  // namespace tovrin
