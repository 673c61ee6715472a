#pragma once
// The reset handlers of a run, components of the game scene registered in the singleton map.
//
// ResetGameHandler returns to a screen with the level put back for the main screen: a command
// list of a screen swap (from, to) and the object reset, processed at once. ResetLevelHandler
// goes back from the game-over screen into the game. CloseLevelHandler prepares the
// game-over-to-main list without running it (a screen control may run its Processor).
// LevelCompleteHandler runs the level-win list when the goal is reached.

#include "frame/BehaviorBase.h"
#include "gameplay/flow/CommandListRunner.h"
#include "gameplay/flow/UIState.h"

namespace tovrin {

class ResetGameHandler : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.ResetGameHandler";

    static void GameOverToMain() { ResetWithScreenSwap(UIState::GameOver, UIState::Main); }
    static void GameWonToMain() { ResetWithScreenSwap(UIState::Win, UIState::Main); }
    static void GameWonToPreReg() { ResetWithScreenSwap(UIState::Win, UIState::PreReg); }
    static void QuitLevelToMain() { ResetWithScreenSwap(UIState::QuitLevel, UIState::Main); }
    static void PreRegToMain() { ResetWithScreenSwap(UIState::PreReg, UIState::Main); }
    /// Only the object reset.
    static void ResetLevel();
    /// The swap, then the object reset; the list is disposed when both have completed.
    /// Nothing without a registered handler.
    static void ResetWithScreenSwap(UIState fromState, UIState toState);

    CommandListRunner& Processor() { return runner_; }

  private:
    static ResetGameHandler* Instance();
    CommandListRunner runner_;
};

class ResetLevelHandler : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.ResetLevelHandler";

    /// Swaps GameOver to Game and resets the objects.
    void ResetLevel();
    CommandListRunner& Processor() { return runner_; }

  private:
    CommandListRunner runner_;
};

class CloseLevelHandler : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.CloseLevelHandler";

    /// Prepares (does not run) the GameOver-to-Main swap and object reset.
    void CloseLevel();
    CommandListRunner& Processor() { return runner_; }

  private:
    CommandListRunner runner_;
};

}  // namespace tovrin
