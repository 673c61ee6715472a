/*
 * Fills the game-won screen each time it is activated: title, coin balance, stars, reward count
 * and bonus button. The handlers are connected once per activation and released in OnDeactivated,
 * which also stops the count. Moving on and finishing a bonus video both restart the gameplay
 * music and then report through GameWonUIEvents. The bonus goes out as an amount in an event; no
 * coins are added here.
 */
#include "ui/screens/GameWonUIController.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsSystem.h"
#include "audio/AudioSystem.h"
#include "frame/TextFormat.h"
#include "gameplay/flow/Level.h"
#include "gameplay/flow/LevelStateController.h"
#include "progress/rewards/RewardSystem.h"
#include "remote/config/EnableFeatureConfigValue.h"
#include "ui/flow/UIEvents.h"
#include "ui/screens/NumberTweenInternal.h"
#include "ui/screens/ScreenText.h"
#include "ui/screens/UserCoinLabelDisplay.h"

namespace tovrin {

// The product is not rounded here: a reward of 25 at 1.5 passes 37.5 to the formatter.
std::string GameWonUIController::BonusLabelFor(int reward, float multiplier) {
    return FormatText("{0}", {multiplier * static_cast<float>(reward)});
}

void GameWonUIController::OnActivated() {
    UIController::OnActivated();
    // A second activation without a deactivation in between must not connect the handlers twice,
    // or one click would count as two. The rest of the method runs each time.
    if (!subscribed_) {
        subscribed_ = true;
        if (UIButton* next = NextLevelButton_.Get())
            next->AddClicked({this, &GameWonUIController::OnNextLevelClicked});
        if (RVPlayerButton* rv = RVPlayerButton_.Get()) {
            rv->SetSource(AD_SOURCE);
            bonusResult_ =
                rv->AdShownResult.Connect([this](const std::string& source, bool rewarded) {
                    OnBonusResult(source, rewarded);
                });
        }
    }
    if (UILabel* title = LevelCompletedLabel_.Get())
        title->SetText(
            ScreenText::Localize(TERM_TITLE, {LevelStateController::CurrentLevel().LevelOrder}));
    // The level's reward waits as pending coins until this screen closes, so the balance
    // now is the one before the reward (the balance before the last coin change would take
    // back the run's latest coin).
    UserCoinLabelDisplay::SetCurrentUserCoins();
    ShowStars();
    StartRewardCount();
    SetupBonusButton();
}

void GameWonUIController::OnDeactivated() {
    UIController::OnDeactivated();
    // The count is stopped before the label is reset; a tick still to come would otherwise write
    // over the "0" that the next opening starts from.
    rewardCount_.Kill();
    if (UILabel* reward = RewardAmountLabel_.Get())
        reward->SetText("0");
    if (!subscribed_)
        return;
    subscribed_ = false;
    if (UIButton* next = NextLevelButton_.Get())
        next->RemoveClicked({this, &GameWonUIController::OnNextLevelClicked});
    // The video's result is unsubscribed too, so a second win cannot pay the bonus twice.
    bonusResult_.Reset();
}

// Stars fill from the left of the list: with a StarCount of 2, indexes 0 and 1 take the level's
// colour and the others turn white.
void GameWonUIController::ShowStars() {
    const bool enabled = EnableFeatureConfigValue::IsLevelStarsEnabled();
    const Level& level = LevelStateController::CurrentLevel();
    for (std::size_t i = 0; i < Stars_.size(); ++i) {
        UIImage* star = Stars_[i].Get();
        // The glow list may be shorter than the star list; a star without a glow is still
        // coloured.
        StarGlow* glow = i < StarGlows_.size() ? StarGlows_[i].Get() : nullptr;
        if (!star)
            continue;
        star->gameObject().SetActive(enabled);
        if (!enabled)
            continue;
        const bool earned = static_cast<int>(i) < level.StarCount;
        star->SetColor(earned ? level.LevelColor : engine::Color::white());
        if (glow)
            glow->SetGlowing(earned);
    }
}

// Shows "0" through the 2 s delay, then counts up to the total in 0.6 s. Without a label no tween
// is started.
void GameWonUIController::StartRewardCount() {
    engine::Ref<UILabel> label = RewardAmountLabel_;
    if (!label)
        return;
    label->SetText("0");
    // A count still running from an earlier activation would write to the same label as the new
    // one.
    rewardCount_.Kill();
    rewardCount_ = NumberTween::Animate(*this, 0, RewardManager::TotalCoinRewardCount(),
                                        AnimationConfiguration::WinScreen::RewardAnimationDuration,
                                        AnimationConfiguration::WinScreen::RewardAnimationDelay,
                                        [label](std::int32_t value) {
                                            if (label)
                                                label->SetText(ScreenText::WholeNumber(value));
                                        });
}

void GameWonUIController::SetupBonusButton() {
    RVPlayerButton* rv = RVPlayerButton_.Get();
    if (rv) {
        // The display is refreshed first, then the button is hidden if no video can be shown. The
        // label below is set in either case.
        rv->UpdateButtonDisplay();
        rv->gameObject().SetActive(rv->Available());
    }
    if (UIButton* bonus = BonusRewardButton_.Get())
        bonus->SetLabelText(BonusLabelFor(RewardManager::TotalCoinRewardCount(),
                                          RewardManager::WinAdRewardMultiplier()));
}

void GameWonUIController::OnNextLevelClicked(UIButton& /*button*/) {
    PlayGameplayMusic();
    GameWonUIEvents::NextLevelButtonClicked.Invoke();
}

// The amount comes from the reward manager at this moment and is not read back from the button's
// label.
void GameWonUIController::OnBonusResult(const std::string& /*source*/, bool shouldBeRewarded) {
    // The music comes back whether or not the video paid out.
    PlayGameplayMusic();
    if (!shouldBeRewarded)
        return;
    GameWonUIEvents::BonusRewardEvent.Invoke(RewardManager::WinBonusAmount());
}

// An empty name means no music is set, and nothing is played.
void GameWonUIController::PlayGameplayMusic() const {
    if (!GameplayMusic_.empty())
        AudioSystem::Play(GameplayMusic_);
}

}  // namespace tovrin
