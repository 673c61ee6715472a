/*
 * Builds the main screen's object tree and hands its parts to the controller.
 * BuildMainScreenUIScene creates a root with the controller on it, then builds each element below
 * that root and stores its address in the controller. CollectElements runs last, on the finished
 * tree, so new elements belong above that call.
 */
#include <string>

#include "ads/RVPlayerButton.h"
#include "engine/render/SpriteIds.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/UIScreenBuilders.h"
#include "ui/screens/MainScreenUIController.h"
#include "ui/screens/ScreenText.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;
using Main = MainScreenUIController;

const std::string kButtonSprite(engine::SpriteIds::kUiButton);

/// One of the feature buttons along the bottom edge, `slot` 0..4 from the left.
UIButton& FeatureButton(engine::Transform& parent, int slot, const char* tag, const char* text) {
    // Centres are a fifth of the width apart: slot 0 sits at 0.1, slot 2 at 0.5 and slot 4 at 0.9.
    const float x = 0.1f + 0.2f * static_cast<float>(slot);
    return uibuild::Button(tag, parent, RectTransformDef::Point({x, 0.0f}, {180, 180}, {0, 220}),
                           tag, kButtonSprite, text);
}

RewardedLifeButton& MakeRewardedLife(engine::Transform& parent) {
    engine::GameObject& holder =
        uibuild::Rect("RewardedLife", parent, RectTransformDef::Point({0.85f, 0.5f}, {200, 200}));
    auto& life = holder.AddComponent<RewardedLifeButton>();
    UIButton& offer =
        uibuild::Button("RewardedLifeButton", holder.transform(), RectTransformDef::Stretch(),
                        "BUTTON_REWARDED_LIFE", std::string(engine::SpriteIds::kUiVideo), "+2");
    life.Button_ = &offer.gameObject().AddComponent<RVPlayerButton>();
    // The heart fills the same 200 by 200 holder as the button. uibuild::Image turns raycastTarget
    // off, so the heart does not take the button's taps.
    UIImage& indicator =
        uibuild::Image("ExtraLifeIndicator", holder.transform(), RectTransformDef::Stretch(),
                       std::string(engine::SpriteIds::kUiHeart));
    life.ExtraLifeIndicator_ = &indicator.gameObject();
    return life;
}

}  // namespace

void BuildMainScreenUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("MainScreenUI");
    auto& main = root.AddComponent<Main>();
    engine::Transform& at = root.transform();

    // Anchored along the whole top edge: 120 units narrower than the screen, 140 high and 260
    // below the top. The 1 only fills the term's argument at build time.
    main.UnsolveLevelLabel_ = &uibuild::Label(
        "LevelLabel", at, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -260}, {-120, 140}},
        Main::TAG_LEVEL_LABEL, ScreenText::Localize(Main::TERM_CURRENT_LEVEL, {1}), 72);
    main.TapToStartButton_ = &uibuild::Button(
        "TapToStart", at, RectTransformDef::Point({0.5f, 0.4f}, {900, 320}), Main::TAG_TAP_TO_START,
        kButtonSprite, ScreenText::Localize(Main::TERM_TAP_TO_START));
    main.SettingsButton_ = &FeatureButton(at, 0, Main::TAG_SETTINGS, "Settings");
    main.EventsButton_ = &FeatureButton(at, 1, Main::TAG_EVENTS, "Events");
    main.LevelSelectButton_ = &FeatureButton(at, 2, Main::TAG_LEVEL_SELECT, "Levels");
    main.CustomizeButton_ = &FeatureButton(at, 3, Main::TAG_CUSTOMIZE, "Birds");
    main.EndlessModeButton_ = &FeatureButton(at, 4, Main::TAG_ENDLESS_MODE, "Endless");
    main.RewardedLifeButton_ = &MakeRewardedLife(at);
    main.CollectElements();
}

}  // namespace tovrin
