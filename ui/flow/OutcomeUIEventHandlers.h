#pragma once
// The game scene's reactions to the outcome screens (they live beside the UI root and listen
// while enabled):
//
//   GameOverUIEventHandler  revive button: the camera gets ready (smoothness 0, horizontal
//                           follow); rewarded revive: the player revives with
//                           RewardedReviveLife_ lives and the screens swap GameOver -> Game;
//                           no button: behind the transition cover, back to the main screen.
//   GameWonUIEventHandler   next level: the win-to-main transition; bonus reward: the bonus
//                           becomes pending coins ("bonus_level_complete"), then the same
//                           transition (as after a watched video). The transition, behind the
//                           cover: main-screen parallax, the next level and its world's
//                           background, the camera's horizontal follow, and the reset to the
//                           main screen.
//
// The interstitial decision before the win-to-main transition and the pre-registration popup
// after it belong to services the game does not have yet; both steps are skipped. Without a
// transition cover the covered steps run at once.

#include <cstdint>
#include <functional>

#include "frame/BehaviorBase.h"

namespace tovrin {

class GameOverUIEventHandler : public BehaviorBase {
  public:
    void OnEnable() override;
    void OnDisable() override;

    std::int32_t RewardedReviveLife_ = 1;

  private:
    void OnReviveButtonClicked();
    void OnReviveAction();
    void OnNoButtonClicked();
};

class GameWonUIEventHandler : public BehaviorBase {
  public:
    static constexpr const char* BONUS_REWARD_SOURCE = "bonus_level_complete";

    /// Behind the cover: to the main screen with the next level ready.
    static void WinToMain(bool didWatchRV);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnNextLevelButtonClicked();
    void OnBonusReward(int reward);
};

/// Runs `covered` once the transition cover is up (at once without a cover).
void AfterTransitionCover(std::function<void()> covered);

}  // namespace tovrin
