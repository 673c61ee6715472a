/*
 * Runs the game-over screen. On activation GameOverUIController connects the buttons and the video
 * result, asks once whether a rewarded video is available, and passes the answer to
 * GameOverUIAnimationController. That class restarts its sequence from the top: title and
 * description, then either the revive offer with a countdown or the decline button alone. Objects
 * appear and vanish through routines that wait out a delay and then start scale and fade tweens.
 * Button clicks and a rewarded video leave the screen as GameOverUIEvents.
 */
#include "ui/screens/GameOverUIController.h"

#include "ads/AdsSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/player/PlayerDeathEvent.h"
#include "remote/config/GameConfigValue.h"
#include "ui/flow/UIEvents.h"
#include "ui/screens/ScreenText.h"

namespace tovrin {
namespace {

// Only x and y shrink; z keeps its full scale.
constexpr engine::Vector3 kHiddenScale{GameOverUIAnimationController::HIDDEN_SCALE,
                                       GameOverUIAnimationController::HIDDEN_SCALE, 1.0f};

/// Scale and alpha to their targets over `duration`; `completion` when the fade ends (or the
/// scale, for an object without a canvas group).
void Animate(engine::GameObject& object, engine::Vector3 scale, float alpha, float duration,
             std::function<void()> completion) {
    engine::Tween scaling = engine::Tweens::Scale(object.transform(), scale, duration);
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (!group) {
        if (completion)
            scaling.OnComplete(std::move(completion));
        return;
    }
    // The tween calls its getter and setter on later frames, when the group may be gone, so both
    // go through a Ref and test it.
    engine::Ref<engine::CanvasGroup> g(group);
    engine::Tween fading = engine::Tweens::ToFloat(
        *group, [g] { return g ? g->alpha() : 0.0f; },
        [g](float a) {
            if (g)
                g->SetAlpha(a);
        },
        alpha, duration);
    if (completion)
        fading.OnComplete(std::move(completion));
}

// An object that fails this test gets one frame's grace in the routines below; after that frame
// they go on whatever it has.
bool IsAnimatable(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>() &&
           object.GetComponent<engine::CanvasGroup>();
}

// Target and completion are taken by value because the coroutine outlives the call that started
// it. The hidden look is set before the delay, so the object is already active, but transparent if
// it has a canvas group, while it waits.
engine::Routine ShowRoutine(engine::Ref<engine::GameObject> target, float delay, float duration,
                            std::function<void()> completion) {
    if (target && !IsAnimatable(*target))
        co_await engine::NextFrame{};
    engine::GameObject* object = target.Get();
    if (!object)
        co_return;
    object->SetActive(true);
    object->transform().SetLocalScale(kHiddenScale);
    if (auto* group = object->GetComponent<engine::CanvasGroup>())
        group->SetAlpha(0.0f);
    if (delay > 0.0f)
        co_await engine::WaitForSeconds{delay};
    // The object can be destroyed during the wait, so it is fetched again; if it is gone, the
    // completion is dropped.
    if (engine::GameObject* shown = target.Get())
        Animate(*shown, engine::Vector3::one(), 1.0f, duration, std::move(completion));
}

// Leaves the object active at the end; a caller that wants it deactivated does so in `completion`.
engine::Routine HideRoutine(engine::Ref<engine::GameObject> target, float delay, float duration,
                            std::function<void()> completion) {
    if (target && !IsAnimatable(*target))
        co_await engine::NextFrame{};
    if (target && target->activeInHierarchy() && delay > 0.0f)
        co_await engine::WaitForSeconds{delay};
    if (engine::GameObject* object = target.Get())
        Animate(*object, kHiddenScale, 0.0f, duration, std::move(completion));
}

}  // namespace

float GameOverUIAnimationController::CountdownDuration() const {
    return UseConfigCountdownDuration_ ? GameConfigValue::GetReviveTimerDuration()
                                       : CountdownDuration_;
}

// After this, what becomes visible and when is up to StartAnimation. Unassigned references are
// skipped.
void GameOverUIAnimationController::Awake() {
    for (const auto* object : {&TitleObject_, &DescriptionObject_, &ReviveButtonObject_,
                               &NoButtonObject_, &CountdownObject_}) {
        if (engine::GameObject* o = object->Get())
            o->SetActive(false);
    }
}

// With no object, or while this behaviour is inactive or disabled, nothing starts and `completion`
// is never called.
void GameOverUIAnimationController::ShowObject(engine::GameObject* object, float delay,
                                               std::function<void()> completion) {
    if (object && isActiveAndEnabled())
        StartRoutine(
            ShowRoutine(object, delay, UIAppearanceAnimationDuration_, std::move(completion)));
}

void GameOverUIAnimationController::HideObject(engine::GameObject* object, float delay,
                                               std::function<void()> completion) {
    if (object && isActiveAndEnabled())
        StartRoutine(
            HideRoutine(object, delay, UIAppearanceAnimationDuration_, std::move(completion)));
}

void GameOverUIAnimationController::StartAnimation(bool isRewardedVideoAvailable) {
    // An earlier run has to be cleared first: a routine still waiting there could bring in the
    // decline button in the middle of the new countdown.
    StopAllRoutines();
    countdownTime_.Kill();
    countdownFill_.Kill();
    for (const auto* object : {&TitleObject_, &DescriptionObject_, &ReviveButtonObject_,
                               &NoButtonObject_, &CountdownObject_}) {
        if (engine::GameObject* o = object->Get()) {
            // Stopping the routines does not end tweens they have already started. Those run on
            // the transform and the canvas group, so they are killed by target.
            engine::Tweens::Kill(o->transform());
            if (auto* group = o->GetComponent<engine::CanvasGroup>())
                engine::Tweens::Kill(*group);
        }
    }
    ShowObject(TitleObject_.Get(), 0.0f);
    ShowObject(DescriptionObject_.Get(), DESCRIPTION_DELAY);
    engine::Ref<GameOverUIAnimationController> self(this);
    auto hideCountdown = [self] {
        if (!self)
            return;
        // The inner completion holds the countdown object itself, so it can deactivate it without
        // needing this controller to be alive.
        engine::Ref<engine::GameObject> countdown = self->CountdownObject_;
        self->HideObject(countdown.Get(), 0.0f, [countdown] {
            if (countdown)
                countdown->SetActive(false);
        });
    };
    // Without a video the steps start at 0 s (title), 0.2 s (description) and 0.4 s (decline
    // button), and no countdown runs.
    if (!isRewardedVideoAvailable) {
        hideCountdown();
        ShowObject(NoButtonObject_.Get(), NO_BUTTON_DELAY_WITHOUT_VIDEO);
        return;
    }
    // The revive button's display is refreshed once its appearance tween has ended.
    ShowObject(ReviveButtonObject_.Get(), 0.0f, [self] {
        if (!self)
            return;
        if (engine::GameObject* revive = self->ReviveButtonObject_.Get()) {
            if (auto* rv = revive->GetComponentInChildren<RVPlayerButton>())
                rv->UpdateButtonDisplay();
        }
    });
    // The decline button starts to appear as the countdown starts to shrink away; both wait for
    // the countdown's end.
    StartCountdown([self, hideCountdown] {
        if (!self)
            return;
        self->ShowObject(self->NoButtonObject_.Get(), 0.0f);
        hideCountdown();
    });
}

// The field holds whole seconds and the label shows the second in progress: with 4.2 s left
// RemainingTime_ is 4 and the label reads 5.
void GameOverUIAnimationController::ShowRemainingTime(float remaining) {
    RemainingTime_ = static_cast<int>(remaining);
    if (UILabel* label = CountdownLabel_.Get())
        label->SetText(std::to_string(RemainingTime_ + 1));
}

void GameOverUIAnimationController::StartCountdown(std::function<void()> completion) {
    engine::GameObject* countdown = CountdownObject_.Get();
    if (countdown) {
        countdown->SetActive(true);
        // HideObject leaves the countdown at scale 0.3 and alpha 0, so a later run must restore
        // both. The countdown appears at once, with no tween.
        countdown->transform().SetLocalScale(engine::Vector3::one());
        if (auto* group = countdown->GetComponent<engine::CanvasGroup>())
            group->SetAlpha(1.0f);
    }
    // Read once, so the number and the fill run for the same time even if the configured value
    // changes.
    const float duration = CountdownDuration();
    RemainingTime_ = static_cast<int>(duration);
    if (UILabel* label = CountdownLabel_.Get())
        label->SetText(std::to_string(RemainingTime_));
    if (UIImage* image = CountdownImage_.Get())
        image->SetFillAmount(1.0f);
    // Falling linearly from `duration` to 0 over `duration` seconds makes the value equal the
    // seconds left: with 5 s, it is 3 after 2 s.
    countdownTime_ = engine::Tweens::Value(*this, duration, 0.0f, duration, [this](float t) {
                         ShowRemainingTime(t);
                     }).SetEase(engine::Ease::Linear);
    engine::Ref<UIImage> image = CountdownImage_;
    // The completion hangs on this tween alone, so it runs once, and it does so even when no image
    // is assigned.
    countdownFill_ = engine::Tweens::Value(*this, 1.0f, 0.0f, duration,
                                           [image](float fill) {
                                               if (image)
                                                   image->SetFillAmount(fill);
                                           })
                         .SetEase(engine::Ease::Linear)
                         .OnComplete(std::move(completion));
}

UIButton* GameOverUIController::ReviveUIButton() {
    RVPlayerButton* rv = ReviveButton_.Get();
    return rv ? rv->GetComponent<UIButton>() : nullptr;
}

void GameOverUIController::OnActivated() {
    UIController::OnActivated();
    // The flag keeps a repeated activation from adding the handlers twice. The label and animation
    // below are refreshed on each activation.
    if (!subscribed_) {
        subscribed_ = true;
        if (UIButton* no = NoButton_.Get())
            no->AddClicked({this, &GameOverUIController::OnNoClicked});
        if (UIButton* revive = ReviveUIButton())
            revive->AddClicked({this, &GameOverUIController::OnReviveClicked});
        if (RVPlayerButton* rv = ReviveButton_.Get()) {
            rv->SetSource(AD_SOURCE);
            reviveResult_ =
                rv->AdShownResult.Connect([this](const std::string& source, bool rewarded) {
                    OnReviveResult(source, rewarded);
                });
        }
    }
    // One answer serves both the label and the animation, so the wording matches the sequence
    // being played.
    const bool available = AdsSystem::IsRewardedVideoAdsAvailable();
    if (UIButton* no = NoButton_.Get())
        no->SetLabelText(ScreenText::Localize(available ? TERM_NO_THANKS : TERM_NO_THANKS_NO_RV));
    if (GameOverUIAnimationController* animation = AnimationController_.Get())
        animation->StartAnimation(available);
}

// Removes the same object and method pairs that OnActivated added, then clears the flag so that
// the next activation connects again.
void GameOverUIController::OnDeactivated() {
    UIController::OnDeactivated();
    if (!subscribed_)
        return;
    subscribed_ = false;
    if (UIButton* no = NoButton_.Get())
        no->RemoveClicked({this, &GameOverUIController::OnNoClicked});
    if (UIButton* revive = ReviveUIButton())
        revive->RemoveClicked({this, &GameOverUIController::OnReviveClicked});
    reviveResult_.Reset();
}

// Listeners to the button event run before the observers of the player's death.
void GameOverUIController::OnNoClicked(UIButton& /*button*/) {
    GameOverUIEvents::NoButtonClicked.Invoke();
    PlayerDeathEvent::NotifyObservers();
}

// Availability is asked again because it may have changed since the screen opened. The click only
// announces the choice; ReviveAction waits for the video's result.
void GameOverUIController::OnReviveClicked(UIButton& /*button*/) {
    if (RVPlayerButton* rv = ReviveButton_.Get(); rv && rv->Available())
        GameOverUIEvents::ReviveButtonClicked.Invoke();
}

// A video that ends without a reward raises no event here.
void GameOverUIController::OnReviveResult(const std::string& /*source*/, bool shouldBeRewarded) {
    if (shouldBeRewarded)
        GameOverUIEvents::ReviveAction.Invoke();
}

}  // namespace tovrin
