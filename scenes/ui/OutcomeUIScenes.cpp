// The game-over and game-won screens.

#include <string>

#include "ads/RVPlayerButton.h"
#include "engine/render/SpriteIds.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/UIScreenBuilders.h"
#include "ui/screens/GameOverUIController.h"
#include "ui/screens/GameWonUIController.h"
#include "ui/screens/ScreenText.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;

const std::string kButtonSprite(engine::SpriteIds::kUiButton);

engine::GameObject& Dimmer(engine::Transform& parent) {
    // A dark veil over the level that also keeps taps from reaching the game behind.
    engine::GameObject& veil = uibuild::Rect("Veil", parent, RectTransformDef::Stretch());
    // Added directly instead of through uibuild::Image, which turns raycastTarget off and would
    // let taps through the veil.
    veil.AddComponent<engine::Image>(engine::ImageDef{
        .sprite = std::string(engine::SpriteIds::kWhite), .color = {0, 0, 0, 0.6f}});
    return veil;
}

// Builds everything in front of the veil and wires two controllers on the way: the revive and no
// buttons go into `over`, while the objects to animate go into the returned animation controller.
// The caller still has to store that one in `over`.
GameOverUIAnimationController& MakeGameOverContent(engine::Transform& at,
                                                   GameOverUIController& over) {
    auto& animation = over.gameObject().AddComponent<GameOverUIAnimationController>();
    engine::GameObject& title =
        uibuild::Panel("Title", at, RectTransformDef::Point({0.5f, 0.78f}, {900, 160}));
    uibuild::Label("Text", title.transform(), RectTransformDef::Stretch(), "LABEL_TITLE",
                   ScreenText::Localize("gameover_screen/title"), 96);
    engine::GameObject& description =
        uibuild::Panel("Description", at, RectTransformDef::Point({0.5f, 0.68f}, {900, 120}));
    uibuild::Label("Text", description.transform(), RectTransformDef::Stretch(),
                   "LABEL_DESCRIPTION", ScreenText::Localize("gameover_screen/description"));

    UIButton& revive =
        uibuild::Button("ReviveButton", at, RectTransformDef::Point({0.5f, 0.45f}, {560, 200}),
                        GameOverUIController::TAG_REVIVE_BUTTON, kButtonSprite,
                        ScreenText::Localize("gameover_screen/revive"));
    // uibuild::Button adds no CanvasGroup, unlike uibuild::Panel. Adding one to both buttons gives
    // all five objects handed to the animation controller a group of their own.
    revive.gameObject().AddComponent<engine::CanvasGroup>();
    // Sits on the same object as the UIButton, so the controller reaches both through one game
    // object.
    over.ReviveButton_ = &revive.gameObject().AddComponent<RVPlayerButton>();

    UIButton& no =
        uibuild::Button("NoButton", at, RectTransformDef::Point({0.5f, 0.25f}, {480, 140}),
                        GameOverUIController::TAG_NO_BUTTON, kButtonSprite,
                        ScreenText::Localize(GameOverUIController::TERM_NO_THANKS_NO_RV));
    no.gameObject().AddComponent<engine::CanvasGroup>();
    over.NoButton_ = &no;

    engine::GameObject& countdown =
        uibuild::Panel("Countdown", at, RectTransformDef::Point({0.5f, 0.58f}, {200, 200}));
    UIImage& ring = uibuild::Image("Ring", countdown.transform(), RectTransformDef::Stretch(),
                                   std::string(engine::SpriteIds::kUiRing));
    // uibuild::Image has no parameter for the image type, so it is set afterwards on the engine
    // image beside the UIImage. Filled lets the ring be drawn in part, as a countdown needs.
    ring.GetComponent<engine::Image>()->SetType(engine::ImageType::Filled);
    animation.CountdownImage_ = &ring;
    // Starts empty, so no number shows until the label is given a text.
    animation.CountdownLabel_ = &uibuild::Label(
        "Seconds", countdown.transform(), RectTransformDef::Stretch(), "LABEL_COUNTDOWN", "", 96);

    animation.TitleObject_ = &title;
    animation.DescriptionObject_ = &description;
    animation.ReviveButtonObject_ = &revive.gameObject();
    animation.NoButtonObject_ = &no.gameObject();
    animation.CountdownObject_ = &countdown;
    return animation;
}

// Builds one star of the row and appends its glow to `won`. The star itself is only returned, and
// the caller must append it to Stars_.
UIImage& MakeWonStar(engine::Transform& parent, int index, GameWonUIController& won) {
    // Indexes 0, 1 and 2 give 0.3, 0.5 and 0.7 of the width, a row centred on the screen.
    const float x = 0.3f + 0.2f * static_cast<float>(index);
    engine::GameObject& slot =
        uibuild::Rect("StarSlot", parent, RectTransformDef::Point({x, 0.62f}, {180, 180}));
    // Stretched over the slot and 60 units larger each way: 240 by 240 around a star of 180, so 30
    // units show on every side. It is created before the star, to lie behind it.
    UIImage& glowImage =
        uibuild::Image("Glow", slot.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {60, 60}},
                       std::string(engine::SpriteIds::kSparkle));
    won.StarGlows_.emplace_back(&glowImage.gameObject().AddComponent<StarGlow>());
    UIImage& star = uibuild::Image("Star", slot.transform(), RectTransformDef::Stretch(),
                                   std::string(engine::SpriteIds::kUiStarFilled));
    // uibuild::Image takes no tag, so it is set here, before the caller reaches CollectElements.
    // Index 0 becomes IMAGE_STAR_0.
    star.Tag_ = "IMAGE_STAR_" + std::to_string(index);
    return star;
}

}  // namespace

void BuildGameOverUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("GameOverUI");
    auto& over = root.AddComponent<GameOverUIController>();
    Dimmer(root.transform());
    // The call fills the button pointers of `over` before its result is stored, so the controller
    // is fully wired when CollectElements runs.
    over.AnimationController_ = &MakeGameOverContent(root.transform(), over);
    over.CollectElements();
}

void BuildGameWonUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("GameWonUI");
    auto& won = root.AddComponent<GameWonUIController>();
    engine::Transform& at = root.transform();
    Dimmer(at);
    won.LevelCompletedLabel_ =
        &uibuild::Label("Title", at, RectTransformDef::Point({0.5f, 0.8f}, {900, 160}),
                        GameWonUIController::TAG_TITLE,
                        ScreenText::Localize(GameWonUIController::TERM_TITLE, {1}), 96);
    // Going up from 0 keeps Stars_ and StarGlows_ in step: entry i of both lists belongs to the
    // same slot, counted from the left.
    for (int i = 0; i < 3; ++i) won.Stars_.emplace_back(&MakeWonStar(at, i, won));
    won.RewardAmountLabel_ =
        &uibuild::Label("Reward", at, RectTransformDef::Point({0.5f, 0.48f}, {600, 140}),
                        GameWonUIController::TAG_REWARD, "0", 96);
    // The "0" is more than a starting value: uibuild::Button creates a caption only for a
    // non-empty text, so an empty one would leave the button without a label to write the amount
    // to.
    UIButton& bonus =
        uibuild::Button("BonusButton", at, RectTransformDef::Point({0.5f, 0.33f}, {560, 180}),
                        GameWonUIController::TAG_BONUS_REWARD, kButtonSprite, "0");
    won.BonusRewardButton_ = &bonus;
    won.RVPlayerButton_ = &bonus.gameObject().AddComponent<RVPlayerButton>();
    won.NextLevelButton_ =
        &uibuild::Button("NextLevelButton", at, RectTransformDef::Point({0.5f, 0.18f}, {480, 150}),
                         GameWonUIController::TAG_NEXT_LEVEL, kButtonSprite,
                         ScreenText::Localize("win_screen/next_level"));
    won.CollectElements();
}

}  // namespace tovrin
