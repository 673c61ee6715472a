#pragma once
// The game screen's level progress: the progress bar with the current and next level badges,
// the score, and the stars of the run.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "frame/BehaviorBase.h"
#include "ui/core/UIImage.h"
#include "ui/core/UILabel.h"
#include "ui/core/UISlider.h"

namespace tovrin {

class Level;

/// A level badge: its background and its number.
class LevelNumber : public BehaviorBase {
  public:
    /// The number's colour on a light badge (white elsewhere).
    static constexpr engine::Color DARK_NUMBER_COLOR{0.24f, 0.17f, 0.12f, 1.0f};
    /// Badges brighter than this (perceived, over white where faded) count as light.
    static constexpr float LIGHT_LUMINANCE = 0.8f;

    /// The label shows `level` in decimal.
    void SetLevel(std::int32_t level);
    /// The badge's colour; the number turns dark on a light badge.
    void SetColor(engine::Color color);
    static bool IsLight(engine::Color color);

    engine::Ref<UIImage> Background_;
    engine::Ref<UILabel> Label_;
};

/// One star of the run: lit in its active colour, or white and faded.
class LevelProgressStar : public BehaviorBase {
  public:
    /// Alpha of the background of a lit and of an unlit star.
    static constexpr float ACTIVE_GRAPHICS_FILL = 1.0f;
    static constexpr float INACTIVE_GRAPHICS_FILL = 0.55f;

    void SetActive(bool isActive);
    bool IsActive() const { return IsActive_; }
    void SetStarText(const std::string& text);
    void SetActiveColor(engine::Color color) { ActiveColor_ = color; }
    engine::Color ActiveColor() const { return ActiveColor_; }

    engine::Ref<UIImage> BackgroundGraphic_;
    engine::Ref<UILabel> CountLabel_;
    /// Played through the audio system each time the star is lit.
    std::string ActivationAudio_;
    engine::Color ActiveColor_ = engine::Color::white();

  private:
    bool IsActive_ = false;
};

class LevelProgressPanel : public BehaviorBase {
  public:
    /// The faded colour of the next-level badge while the level is being played.
    static constexpr engine::Color NEXT_LEVEL_PENDING_COLOR{1.0f, 1.0f, 1.0f, 0.55f};

    /// Follows `level`: badges, progress bar (reset unless `didRevive`), score and stars.
    void Bind(Level& level, bool didRevive);
    void EnableStars(bool enable);
    void DeactivateStars();
    /// Each star's label: the perfect landings it needs.
    void UpdateStarLabels(const Level& level);
    /// The fill, the current level badge and every star's active colour.
    void UpdateProgressColors(engine::Color color);
    void UpdateNextLevelProgressColor(engine::Color color);
    /// Star i is lit when i < starCount (only with level stars on).
    void HandleStarCountChanged(int starCount);
    void HandleScoreChanged();
    void HandlePlatformIndexChanged(int platformIndex);
    Level* BoundLevel() const { return Level_; }

    void OnDestroy() override;

    engine::Ref<UISlider> ProgressSlider_;
    engine::Ref<UIImage> ProgressFillImage_;
    engine::Ref<LevelNumber> CurrentLevel_;
    engine::Ref<LevelNumber> NextLevel_;
    engine::Ref<UILabel> ScoreLabel_;
    std::vector<engine::Ref<LevelProgressStar>> Stars_;

  private:
    void Unbind();
    /// The fill image shows the slider's share of its range (the slider has no fill of its own).
    void ShowProgressFill();

    Level* Level_ = nullptr;
    std::vector<engine::Subscription> levelSubscriptions_;
};

}  // namespace tovrin
