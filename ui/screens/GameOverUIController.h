#pragma once
// The game-over screen ("GameOverUIScene"): a revive for a rewarded video against a countdown,
// or a button that declines it. With a video available the player first sees only the revive
// offer and the countdown; the decline button appears when the countdown has run out. Without
// one the decline button appears after 0.4 s.
//
// Element tags: BUTTON_NO (the decline button), BUTTON_REVIVE (the revive button's UIButton).

#include <functional>
#include <string>

#include "ads/RVPlayerButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "frame/BehaviorBase.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"
#include "ui/core/UIImage.h"
#include "ui/core/UILabel.h"

namespace tovrin {

class GameOverUIAnimationController : public BehaviorBase {
  public:
    static constexpr float DESCRIPTION_DELAY = 0.2f;
    static constexpr float NO_BUTTON_DELAY_WITHOUT_VIDEO = 0.4f;
    static constexpr float HIDDEN_SCALE = 0.3f;

    /// The revive timer of the game config when UseConfigCountdownDuration_, else
    /// CountdownDuration_.
    float CountdownDuration() const;
    void StartAnimation(bool isRewardedVideoAvailable);
    /// The whole seconds left that the countdown shows.
    int RemainingTime() const { return RemainingTime_; }

    /// Activates the object, then after `delay` scales it from 0.3 to 1 and fades it in.
    void ShowObject(engine::GameObject* object, float delay, std::function<void()> completion = {});
    /// After `delay` (only while it is active), scales it to 0.3 and fades it out.
    void HideObject(engine::GameObject* object, float delay, std::function<void()> completion = {});

    /// Hides the five objects.
    void Awake() override;

    float UIAppearanceAnimationDuration_ = 0.3f;
    engine::Ref<engine::GameObject> TitleObject_;
    engine::Ref<engine::GameObject> DescriptionObject_;
    engine::Ref<engine::GameObject> ReviveButtonObject_;
    engine::Ref<engine::GameObject> NoButtonObject_;
    engine::Ref<engine::GameObject> CountdownObject_;
    bool UseConfigCountdownDuration_ = true;
    float CountdownDuration_ = 5.0f;
    engine::Ref<UIImage> CountdownImage_;
    engine::Ref<UILabel> CountdownLabel_;

  private:
    void StartCountdown(std::function<void()> completion);
    void ShowRemainingTime(float remaining);

    int RemainingTime_ = 0;
    engine::Tween countdownTime_;
    engine::Tween countdownFill_;
};

class GameOverUIController : public UIController {
  public:
    static constexpr const char* TAG_NO_BUTTON = "BUTTON_NO";
    static constexpr const char* TAG_REVIVE_BUTTON = "BUTTON_REVIVE";
    static constexpr const char* TERM_NO_THANKS = "gameover_screen/no_thanks";
    static constexpr const char* TERM_NO_THANKS_NO_RV = "gameover_screen/no_thanks_no_rv";
    static constexpr const char* AD_SOURCE = "game_over_revive";

    void OnActivated() override;
    void OnDeactivated() override;

    engine::Ref<RVPlayerButton> ReviveButton_;
    engine::Ref<UIButton> NoButton_;
    engine::Ref<GameOverUIAnimationController> AnimationController_;

  private:
    void OnNoClicked(UIButton& button);
    void OnReviveClicked(UIButton& button);
    void OnReviveResult(const std::string& source, bool shouldBeRewarded);
    UIButton* ReviveUIButton();

    engine::Subscription reviveResult_;
    bool subscribed_ = false;
};

}  // namespace tovrin
