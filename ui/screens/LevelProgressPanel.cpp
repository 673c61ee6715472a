/*
 * Draws the level progress panel: the two level badges, the progress bar, the score and the stars.
 * Bind writes the level's current values and then subscribes to its star, platform and score
 * signals, so later changes reach the same handlers that did the first fill. One level is followed
 * at a time, and Unbind drops the subscriptions before another level is bound or the panel is
 * destroyed. The slider holds the progress itself, and the fill image is derived from it.
 */
#include "ui/screens/LevelProgressPanel.h"

#include <algorithm>

#include "audio/AudioSystem.h"
#include "frame/Singleton.h"
#include "gameplay/flow/Level.h"
#include "gameplay/scoring/ScoreManager.h"
#include "remote/config/EnableFeatureConfigValue.h"

namespace tovrin {

void LevelNumber::SetLevel(std::int32_t level) {
    if (UILabel* label = Label_.Get())
        label->SetText(std::to_string(level));
}

void LevelNumber::SetColor(engine::Color color) {
    if (UIImage* background = Background_.Get())
        background->SetColor(color);
    // The number stays readable on a light badge (a white level colour, say).
    if (UILabel* label = Label_.Get())
        label->SetColor(IsLight(color) ? DARK_NUMBER_COLOR : engine::Color::white());
}

// Judges the colour as it looks over white: the weighted luminance counts by alpha and white fills
// the rest. Opaque red gives 0.299; at alpha 0.5 it gives 0.1495 + 0.5 = 0.6495, so a faint colour
// can count as light.
bool LevelNumber::IsLight(engine::Color color) {
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return luminance * color.a + (1.0f - color.a) > LIGHT_LUMINANCE;
}

// Being active changes the tint and the alpha of the background. The sound belongs to activation
// only, and a star with no sound set stays silent.
void LevelProgressStar::SetActive(bool isActive) {
    IsActive_ = isActive;
    if (UIImage* background = BackgroundGraphic_.Get()) {
        background->SetColor(isActive ? ActiveColor_.WithAlpha(ACTIVE_GRAPHICS_FILL)
                                      : engine::Color::white().WithAlpha(INACTIVE_GRAPHICS_FILL));
    }
    if (isActive && !ActivationAudio_.empty())
        AudioSystem::Play(ActivationAudio_);
}

void LevelProgressStar::SetStarText(const std::string& text) {
    if (UILabel* label = CountLabel_.Get())
        label->SetText(text);
}

// The signal callbacks capture the bare panel, so they must be gone before the panel is.
void LevelProgressPanel::Unbind() {
    levelSubscriptions_.clear();
    Level_ = nullptr;
}

void LevelProgressPanel::OnDestroy() {
    Unbind();
}

void LevelProgressPanel::Bind(Level& level, bool didRevive) {
    // Without this, binding a second level would leave the panel reacting to the first one as
    // well.
    Unbind();
    if (LevelNumber* current = CurrentLevel_.Get())
        current->SetLevel(level.LevelOrder);
    if (LevelNumber* next = NextLevel_.Get())
        next->SetLevel(level.LevelOrder + 1);
    // A revive continues the same run, so the slider keeps its range and position; a fresh start
    // sets it to 0 out of the level's platform count.
    if (UISlider* slider = ProgressSlider_.Get(); slider && !didRevive) {
        slider->SetMinProgress(0.0f);
        slider->SetMaxProgress(static_cast<float>(level.PlatformCount));
        slider->SetProgress(0.0f);
    }
    // The panel is filled by hand here because the signals report only changes made after the
    // connection.
    ShowProgressFill();
    HandleScoreChanged();
    HandleStarCountChanged(level.StarCount);
    levelSubscriptions_.push_back(
        level.StarCountChanged.Connect([this](int count) { HandleStarCountChanged(count); }));
    levelSubscriptions_.push_back(level.PlatformIndexChanged.Connect(
        [this](int index) { HandlePlatformIndexChanged(index); }));
    levelSubscriptions_.push_back(level.ScoreChanged.Connect([this] { HandleScoreChanged(); }));
    Level_ = &level;
}

void LevelProgressPanel::EnableStars(bool enable) {
    for (const engine::Ref<LevelProgressStar>& star : Stars_) {
        if (LevelProgressStar* s = star.Get())
            s->gameObject().SetActive(enable);
    }
}

void LevelProgressPanel::DeactivateStars() {
    for (const engine::Ref<LevelProgressStar>& star : Stars_) {
        if (LevelProgressStar* s = star.Get())
            s->SetActive(false);
    }
}

// The star's index in the list is the index asked of the level, so the list order must follow the
// thresholds.
void LevelProgressPanel::UpdateStarLabels(const Level& level) {
    for (std::size_t i = 0; i < Stars_.size(); ++i) {
        if (LevelProgressStar* s = Stars_[i].Get())
            s->SetStarText(std::to_string(level.RequiredCoinForStar(static_cast<std::int32_t>(i))));
    }
}

// The next-level badge is left out because it has its own colour, set through
// UpdateNextLevelProgressColor.
void LevelProgressPanel::UpdateProgressColors(engine::Color color) {
    if (UIImage* fill = ProgressFillImage_.Get())
        fill->SetColor(color);
    if (LevelNumber* current = CurrentLevel_.Get())
        current->SetColor(color);
    for (const engine::Ref<LevelProgressStar>& star : Stars_) {
        if (LevelProgressStar* s = star.Get())
            s->SetActiveColor(color);
    }
}

void LevelProgressPanel::UpdateNextLevelProgressColor(engine::Color color) {
    if (LevelNumber* next = NextLevel_.Get())
        next->SetColor(color);
}

// Sets each star from the total and not just the newest one, so a count that drops also turns
// stars off: with 1, index 0 is active and the rest are not.
void LevelProgressPanel::HandleStarCountChanged(int starCount) {
    if (!EnableFeatureConfigValue::IsLevelStarsEnabled())
        return;
    for (std::size_t i = 0; i < Stars_.size(); ++i) {
        if (LevelProgressStar* s = Stars_[i].Get())
            s->SetActive(static_cast<int>(i) < starCount);
    }
}

// Reads the total from the score manager, since the signal carries no value. With no manager
// registered the label shows 0.
void LevelProgressPanel::HandleScoreChanged() {
    UILabel* label = ScoreLabel_.Get();
    if (!label)
        return;
    const ScoreManager* scores = Singleton::GetInstance<ScoreManager>();
    label->SetText(std::to_string(scores ? scores->TotalScore() : 0));
}

void LevelProgressPanel::HandlePlatformIndexChanged(int platformIndex) {
    if (UISlider* slider = ProgressSlider_.Get())
        slider->SetProgress(static_cast<float>(platformIndex));
    // The image does not follow the slider by itself, so each move of the slider needs this call.
    ShowProgressFill();
}

void LevelProgressPanel::ShowProgressFill() {
    UISlider* slider = ProgressSlider_.Get();
    UIImage* fill = ProgressFillImage_.Get();
    if (!slider || !fill)
        return;
    const float range = slider->MaxProgress() - slider->MinProgress();
    // At platform 5 of 20 the fill is 0.25. A level with no platforms has a range of 0 and gets an
    // empty bar instead of a division by zero.
    const float done = range > 0.0f ? (slider->Progress() - slider->MinProgress()) / range : 0.0f;
    // The clamp keeps the fill within 0 to 1 if the progress lies outside the slider's range.
    fill->SetFillAmount(std::clamp(done, 0.0f, 1.0f));
}

}  // namespace tovrin
