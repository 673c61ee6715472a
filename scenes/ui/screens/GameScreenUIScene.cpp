#include <string>

#include "art/SpriteIds.h"
#include "engine/render/BasicSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "scenes/GameAudio.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/UIScreenBuildersInternal.h"
#include "ui/screens/GameScreenUIController.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;

constexpr int kLifeItemCount = 6;
constexpr int kStarCount = 3;

LevelNumber& MakeBadge(const char* name, engine::Transform& parent, float x) {
    engine::GameObject& object =
        uibuild::Rect(name, parent, RectTransformDef::Point({x, 0.5f}, {120, 120}));
    auto& badge = object.AddComponent<LevelNumber>();
    badge.Background_ =
        &uibuild::Image("Background", object.transform(), RectTransformDef::Stretch(),
                        std::string(engine::BasicSprites::kCircle));
    badge.Label_ = &uibuild::Label("Number", object.transform(), RectTransformDef::Stretch(),
                                   std::string(name) + "_LABEL", "1");
    return badge;
}

UISlider& MakeProgressBar(engine::Transform& parent, UIImage*& fill) {
    engine::GameObject& object = uibuild::Rect(
        "Progress", parent, {{0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 36}});
    object.AddComponent<engine::Image>(
        engine::ImageDef{.sprite = std::string(engine::BasicSprites::kWhite),
                         .color = {1, 1, 1, 0.45f},
                         .raycastTarget = false});
    object.AddComponent<engine::Slider>(engine::SliderDef{.interactable = false});
    auto& slider = object.AddComponent<UISlider>();
    slider.Tag_ = "SLIDER_PROGRESS";
    slider.IsInteractable_ = false;
    fill = &uibuild::Image("Fill", object.transform(), RectTransformDef::Stretch(),
                           std::string(engine::BasicSprites::kWhite));
    fill->Tag_ = "IMAGE_PROGRESS_FILL";
    auto* fillImage = fill->GetComponent<engine::Image>();
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    fillImage->SetFillAmount(0.0f);
    return slider;
}

LevelProgressStar& MakeStar(engine::Transform& parent, int index) {
    // The marks sit on the bar at thirds of its length, with the landings each needs under it.
    const float x = static_cast<float>(index + 1) / static_cast<float>(kStarCount);
    engine::GameObject& object =
        uibuild::Rect("Star", parent, RectTransformDef::Point({x, 0.5f}, {84, 84}, {-20, 0}));
    auto& star = object.AddComponent<LevelProgressStar>();
    star.ActivationAudio_ = GameAudioIds::STAR;
    star.BackgroundGraphic_ =
        &uibuild::TintedStar("Background", object.transform(), RectTransformDef::Stretch());
    star.CountLabel_ = &uibuild::ShadedLabel("Count", object.transform(),
                                             RectTransformDef::Point({0.5f, 0}, {80, 44}, {0, -26}),
                                             "LABEL_STAR_" + std::to_string(index), "0", 32);
    return star;
}

LevelProgressPanel& MakeLevelProgress(engine::Transform& parent) {
    engine::GameObject& object =
        uibuild::Rect("LevelProgress", parent, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -170}, {0, 200}});
    auto& panel = object.AddComponent<LevelProgressPanel>();
    panel.CurrentLevel_ = &MakeBadge("CurrentLevel", object.transform(), 0.1f);
    panel.NextLevel_ = &MakeBadge("NextLevel", object.transform(), 0.9f);
    UIImage* fill = nullptr;
    UISlider& slider = MakeProgressBar(object.transform(), fill);
    panel.ProgressSlider_ = &slider;
    panel.ProgressFillImage_ = fill;
    for (int i = 0; i < kStarCount; ++i)
        panel.Stars_.emplace_back(&MakeStar(slider.transform(), i));
    panel.ScoreLabel_ = &uibuild::ShadedLabel(
        "Score", object.transform(), RectTransformDef::Point({0.5f, 0}, {400, 110}, {0, -50}),
        "LABEL_SCORE", "0", 80);
    return panel;
}

LifeItem& MakeLifeItem(engine::Transform& parent, int index) {
    engine::GameObject& object =
        uibuild::Rect("LifeItem", parent,
                      RectTransformDef::Point({0, 1}, {80, 80},
                                              {70.0f + 90.0f * static_cast<float>(index), -60}));
    auto& item = object.AddComponent<LifeItem>();
    engine::GameObject& display =
        uibuild::Rect("Display", object.transform(), RectTransformDef::Stretch());
    item.Display_ = &display;
    item.IconImage_ = &uibuild::Image("Icon", display.transform(), RectTransformDef::Stretch(),
                                      std::string(SpriteIds::kUiHeart));
    item.TombImage_ = &uibuild::Image("Tomb", display.transform(), RectTransformDef::Stretch(),
                                      std::string(SpriteIds::kUiTomb));
    return item;
}

LifeIndicatorUIController& MakeLifeIndicator(engine::Transform& parent) {
    engine::GameObject& object =
        uibuild::Rect("LifeIndicator", parent, {{0, 1}, {0.6f, 1}, {0.5f, 1}, {0, -30}, {0, 120}});
    auto& lives = object.AddComponent<LifeIndicatorUIController>();
    for (int i = 0; i < kLifeItemCount; ++i)
        lives.Items_.emplace_back(&MakeLifeItem(object.transform(), i));
    return lives;
}

}  // namespace

void BuildGameScreenUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("GameScreenUI");
    auto& game = root.AddComponent<GameScreenUIController>();
    game.LevelProgress_ = &MakeLevelProgress(root.transform());
    game.LifeIndicator_ = &MakeLifeIndicator(root.transform());
    game.CollectElements();
}

}  // namespace tovrin
