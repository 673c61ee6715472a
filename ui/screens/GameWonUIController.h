#pragma once
// The game-won screen ("GameWonUIScene"): the level title, the stars of the run, the coin
// reward counting up, and a bonus-reward button that multiplies the reward for a rewarded
// video.
//
// Element tags: LABEL_TITLE, BUTTON_NEXT_LEVEL, LABEL_REWARD, BUTTON_BONUS_REWARD.

#include <string>
#include <vector>

#include "ads/RVPlayerButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/BehaviorBase.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"
#include "ui/core/UIImage.h"
#include "ui/core/UILabel.h"

namespace tovrin {

struct AnimationConfiguration {
    struct WinScreen {
        static constexpr float RewardAnimationDelay = 2.0f;
        static constexpr float RewardAnimationDuration = 0.6f;
    };
};

/// The glow behind a star earned in the run.
class StarGlow : public BehaviorBase {
  public:
    void SetGlowing(bool glowing) { gameObject().SetActive(glowing); }
    bool IsGlowing() const { return gameObject().activeSelf(); }
};

class GameWonUIController : public UIController {
  public:
    static constexpr const char* TAG_TITLE = "LABEL_TITLE";
    static constexpr const char* TAG_NEXT_LEVEL = "BUTTON_NEXT_LEVEL";
    static constexpr const char* TAG_REWARD = "LABEL_REWARD";
    static constexpr const char* TAG_BONUS_REWARD = "BUTTON_BONUS_REWARD";
    static constexpr const char* TERM_TITLE = "win_screen/title";
    static constexpr const char* AD_SOURCE = "game_win_bonus";

    /// The bonus button's text: multiplier × reward as a plain decimal number.
    static std::string BonusLabelFor(int reward, float multiplier);

    void OnActivated() override;
    void OnDeactivated() override;

    engine::Ref<UILabel> LevelCompletedLabel_;
    engine::Ref<UIButton> NextLevelButton_;
    engine::Ref<UILabel> RewardAmountLabel_;
    engine::Ref<UIButton> BonusRewardButton_;
    engine::Ref<RVPlayerButton> RVPlayerButton_;
    std::vector<engine::Ref<UIImage>> Stars_;
    std::vector<engine::Ref<StarGlow>> StarGlows_;
    /// Played when the player moves on (nothing while the game has no audio system).
    std::string GameplayMusic_;

  private:
    void ShowStars();
    void StartRewardCount();
    void SetupBonusButton();
    void OnNextLevelClicked(UIButton& button);
    void OnBonusResult(const std::string& source, bool shouldBeRewarded);
    void PlayGameplayMusic() const;

    engine::Tween rewardCount_;
    engine::Subscription bonusResult_;
    bool subscribed_ = false;
};

}  // namespace tovrin
