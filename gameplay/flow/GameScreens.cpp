/*
 * Keeps one non-owning pointer to the installed screens in an extension of the current engine and
 * sends the static requests through it. Without an engine there is no slot, so installing does
 * nothing and lookups give null.
 */
#include "gameplay/flow/GameScreens.h"

#include "engine/core/Engine.h"

namespace tovrin {
namespace {

/// The running engine's installed screens (an engine extension, so each engine has its own).
struct InstalledGameScreens {
    // The engine parameter goes unused; the slot needs nothing from it.
    explicit InstalledGameScreens(engine::Engine& /*engine*/) {}
    GameScreens* screens = nullptr;
};

InstalledGameScreens* Slot() {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    return engine ? &engine->Extension<InstalledGameScreens>() : nullptr;
}

}  // namespace

GameScreens* GameScreens::Installed() {
    InstalledGameScreens* slot = Slot();
    return slot ? slot->screens : nullptr;
}

void GameScreens::Install(GameScreens& screens) {
    if (InstalledGameScreens* slot = Slot())
        slot->screens = &screens;
}

void GameScreens::Uninstall(const GameScreens& screens) {
    // The identity check keeps screens that go away late from removing the ones that replaced
    // them.
    if (InstalledGameScreens* slot = Slot(); slot && slot->screens == &screens)
        slot->screens = nullptr;
}

bool GameScreens::Show(UIState state) {
    GameScreens* screens = Installed();
    if (!screens)
        return false;
    screens->ShowState(state);
    return true;
}

void GameScreens::Swap(UIState from, UIState to) {
    if (GameScreens* screens = Installed()) {
        screens->UnloadState(from);
        screens->ShowState(to);
    }
}

}  // namespace tovrin
