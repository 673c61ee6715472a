// The quit-level screen, the tutorial overlay, the gameplay animation layer and the coin
// counter.

#include <string>

#include "art/SpriteIds.h"
#include "engine/render/BasicSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/UIScreenBuildersInternal.h"
#include "ui/screens/PlainUIControllers.h"
#include "ui/screens/ScreenText.h"
#include "ui/screens/UserCoinLabelDisplay.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;

const std::string kButtonSprite(SpriteIds::kUiButton);
/// Dark brown: texts on the light panels.
constexpr engine::Color kCoinTextColor{0.32f, 0.2f, 0.1f, 1.0f};

}  // namespace

void BuildQuitLevelUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("QuitLevelUI");
    auto& quit = root.AddComponent<QuitLevelUIController>();
    engine::GameObject& veil = uibuild::Rect("Veil", root.transform(), RectTransformDef::Stretch());
    veil.AddComponent<engine::Image>(engine::ImageDef{
        .sprite = std::string(engine::BasicSprites::kWhite), .color = {0, 0, 0, 0.6f}});
    engine::GameObject& panel =
        uibuild::Rect("Panel", root.transform(), RectTransformDef::Point({0.5f, 0.5f}, {900, 640}));
    panel.AddComponent<engine::Image>(engine::ImageDef{.sprite = std::string(SpriteIds::kUiPanel),
                                                       .type = engine::ImageType::Sliced});
    uibuild::Label("Question", panel.transform(), RectTransformDef::Point({0.5f, 0.7f}, {800, 180}),
                   "LABEL_QUESTION", ScreenText::Localize("quit_screen/title"), 64)
        .SetColor(kCoinTextColor);
    quit.LeftButton_ = &uibuild::Button(
        "LeftButton", panel.transform(), RectTransformDef::Point({0.27f, 0.27f}, {360, 170}),
        QuitLevelUIController::TAG_LEFT, kButtonSprite, ScreenText::Localize("quit_screen/no"));
    quit.RightButton_ = &uibuild::Button(
        "RightButton", panel.transform(), RectTransformDef::Point({0.73f, 0.27f}, {360, 170}),
        QuitLevelUIController::TAG_RIGHT, kButtonSprite, ScreenText::Localize("quit_screen/yes"));
    uibuild::CaptionSize(*quit.LeftButton_, 52);
    uibuild::CaptionSize(*quit.RightButton_, 52);
    quit.CollectElements();
}

void BuildTutorialUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("TutorialUI");
    root.AddComponent<TutorialUIController>();
}

void BuildGameplayAnimationUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("GameplayAnimationUI");
    root.AddComponent<GameplayAnimationUIController>();
}

void BuildCoinUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("CoinUI");
    // A canvas of its own above the screens, so the counter stays readable over their veils
    // (the win screen counts the reward up into it).
    root.AddComponent<engine::Canvas>(engine::CanvasDef{.sortingOrder = kCoinCanvasSortingOrder});
    root.AddComponent<engine::GraphicRaycaster>();
    auto& coins = root.AddComponent<UserCoinLabelDisplayController>();
    coins.TargetCanvas_ = UICanvasTarget::Self;
    UIButton& display = uibuild::Button("CoinDisplay", root.transform(), CoinDisplayRect(),
                                        "BUTTON_COINS", std::string(SpriteIds::kUiPanel), "");
    display.GetComponent<engine::Image>()->SetType(engine::ImageType::Sliced);
    uibuild::Image("Icon", display.transform(),
                   RectTransformDef::Point({0, 0.5f}, {84, 84}, {56, 0}),
                   std::string(SpriteIds::kUiCoin));
    coins.CoinLabel_ =
        &uibuild::Label("Amount", display.transform(),
                        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-120, 0}}, "LABEL_COINS", "0", 52);
    // Dark digits: the pill is light.
    coins.CoinLabel_->SetColor(kCoinTextColor);
    coins.CoinDisplay_ = &display.gameObject();
    coins.CollectElements();
}

engine::RectTransformDef CoinDisplayRect() {
    return {{1, 1}, {1, 1}, {1, 1}, {-30, -36}, {300, 104}};
}

}  // namespace tovrin
