#pragma once
// UIState: the screen states the game flow asks for. The game flow names a state; ui/flow
// decides which UI units it loads and unloads (see GameScreens).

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

}  // namespace tovrin
