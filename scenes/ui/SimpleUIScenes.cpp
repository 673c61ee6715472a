// The quit-level screen, the tutorial overlay, the gameplay animation layer and the coin
// counter.

#include <string>

#include "engine/render/SpriteIds.h"
#include "engine/ui/Image.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/UIScreenBuilders.h"
#include "ui/screens/PlainUIControllers.h"
#include "ui/screens/ScreenText.h"
#include "ui/screens/UserCoinLabelDisplay.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;

const std::string kButtonSprite(engine::SpriteIds::kUiButton);

}  // namespace

void BuildQuitLevelUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("QuitLevelUI");
    auto& quit = root.AddComponent<QuitLevelUIController>();
    engine::GameObject& veil = uibuild::Rect("Veil", root.transform(), RectTransformDef::Stretch());
    veil.AddComponent<engine::Image>(engine::ImageDef{
        .sprite = std::string(engine::SpriteIds::kWhite), .color = {0, 0, 0, 0.6f}});
    engine::GameObject& panel =
        uibuild::Rect("Panel", root.transform(), RectTransformDef::Point({0.5f, 0.5f}, {900, 600}));
    panel.AddComponent<engine::Image>(
        engine::ImageDef{.sprite = std::string(engine::SpriteIds::kUiPanel)});
    uibuild::Label("Question", panel.transform(), RectTransformDef::Point({0.5f, 0.7f}, {800, 160}),
                   "LABEL_QUESTION", ScreenText::Localize("quit_screen/title"), 64);
    // On the 900 wide panel the centres fall at 243 and 657. With 340 wide buttons that leaves 73
    // units at either side and 74 between them. Left answers no and right answers yes.
    quit.LeftButton_ = &uibuild::Button(
        "LeftButton", panel.transform(), RectTransformDef::Point({0.27f, 0.25f}, {340, 140}),
        QuitLevelUIController::TAG_LEFT, kButtonSprite, ScreenText::Localize("quit_screen/no"));
    quit.RightButton_ = &uibuild::Button(
        "RightButton", panel.transform(), RectTransformDef::Point({0.73f, 0.25f}, {340, 140}),
        QuitLevelUIController::TAG_RIGHT, kButtonSprite, ScreenText::Localize("quit_screen/yes"));
    // Called once the question and both buttons are in place and the button pointers are set.
    quit.CollectElements();
}

void BuildTutorialUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("TutorialUI");
    // The controller is all this screen gets here: no elements are built, so there are no pointers
    // to set and CollectElements is not called.
    root.AddComponent<TutorialUIController>();
}

void BuildGameplayAnimationUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("GameplayAnimationUI");
    root.AddComponent<GameplayAnimationUIController>();
}

void BuildCoinUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("CoinUI");
    auto& coins = root.AddComponent<UserCoinLabelDisplayController>();
    // Anchor and pivot are both the upper right corner, so the display keeps 40 units from the
    // right edge and 60 from the top on any screen size. Its text is empty because the amount gets
    // a label of its own, which leaves room for the icon.
    UIButton& display = uibuild::Button(
        "CoinDisplay", root.transform(), {{1, 1}, {1, 1}, {1, 1}, {-40, -60}, {320, 110}},
        "BUTTON_COINS", std::string(engine::SpriteIds::kUiPanel), "");
    // Covers 20 to 100 units from the display's left edge. It takes no taps itself, so a tap on
    // the coin still belongs to the button.
    uibuild::Image("Icon", display.transform(),
                   RectTransformDef::Point({0, 0.5f}, {80, 80}, {60, 0}),
                   std::string(engine::SpriteIds::kUiCoin));
    // Starts at 30% of the 320 wide display, which is 96, and loses 10 units at each end: it runs
    // from 106 to 310, just clear of the icon.
    coins.CoinLabel_ = &uibuild::Label("Amount", display.transform(),
                                       {{0.3f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, 0}},
                                       "LABEL_COINS", "0", 56);
    // The whole display, so the icon and the amount below it go along with whatever is done to
    // this object.
    coins.CoinDisplay_ = &display.gameObject();
    coins.CollectElements();
}

}  // namespace tovrin
