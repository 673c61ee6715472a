// The game-over and game-won screens.

#include <string>

#include "ads/RVPlayerButton.h"
#include "art/SpriteIds.h"
#include "engine/render/BasicSprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/GameAudio.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/UIScreenBuildersInternal.h"
#include "ui/screens/GameOverUIController.h"
#include "ui/screens/GameWonUIController.h"
#include "ui/screens/ScreenText.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;

const std::string kButtonSprite(SpriteIds::kUiButton);

engine::GameObject& Dimmer(engine::Transform& parent) {
    // A dark veil over the level that also keeps taps from reaching the game behind.
    engine::GameObject& veil = uibuild::Rect("Veil", parent, RectTransformDef::Stretch());
    veil.AddComponent<engine::Image>(engine::ImageDef{
        .sprite = std::string(engine::BasicSprites::kWhite), .color = {0, 0, 0, 0.6f}});
    return veil;
}

/// The rewarded-video sign at the left end of a button that plays a video; the caption moves
/// right to make room for it.
void VideoMark(UIButton& button) {
    uibuild::Image("Video", button.transform(),
                   RectTransformDef::Point({0, 0.5f}, {96, 96}, {84, 0}),
                   std::string(SpriteIds::kUiVideo));
    if (UILabel* caption = button.Label()) {
        auto* rect = caption->GetComponent<engine::RectTransform>();
        rect->SetOffsetMin({130, 0});
        rect->SetOffsetMax({-30, 0});
    }
}

/// The coin reward: a coin and the amount counting up beside it.
UILabel& MakeReward(engine::Transform& at) {
    engine::GameObject& row =
        uibuild::Rect("Reward", at, RectTransformDef::Point({0.5f, 0.5f}, {460, 150}));
    uibuild::Image("Coin", row.transform(), RectTransformDef::Point({0, 0.5f}, {120, 120}, {60, 0}),
                   std::string(SpriteIds::kUiCoin));
    UILabel& amount = uibuild::ShadedLabel("Amount", row.transform(),
                                           {{0, 0}, {1, 1}, {0.5f, 0.5f}, {80, 0}, {-160, 0}},
                                           GameWonUIController::TAG_REWARD, "0", 104);
    amount.GetComponent<engine::TextBase>()->SetAlignment(engine::TextAnchor::MiddleLeft);
    return amount;
}

GameOverUIAnimationController& MakeGameOverContent(engine::Transform& at,
                                                   GameOverUIController& over) {
    auto& animation = over.gameObject().AddComponent<GameOverUIAnimationController>();
    engine::GameObject& title =
        uibuild::Panel("Title", at, RectTransformDef::Point({0.5f, 0.78f}, {960, 160}));
    uibuild::ShadedLabel("Text", title.transform(), RectTransformDef::Stretch(), "LABEL_TITLE",
                         ScreenText::Localize("gameover_screen/title"), 96);
    engine::GameObject& description =
        uibuild::Panel("Description", at, RectTransformDef::Point({0.5f, 0.68f}, {900, 150}));
    uibuild::ShadedLabel("Text", description.transform(), RectTransformDef::Stretch(),
                         "LABEL_DESCRIPTION", ScreenText::Localize("gameover_screen/description"));

    UIButton& revive =
        uibuild::Button("ReviveButton", at, RectTransformDef::Point({0.5f, 0.4f}, {600, 200}),
                        GameOverUIController::TAG_REVIVE_BUTTON, kButtonSprite,
                        ScreenText::Localize("gameover_screen/revive"));
    uibuild::CaptionSize(revive, 56);
    VideoMark(revive);
    revive.gameObject().AddComponent<engine::CanvasGroup>();
    over.ReviveButton_ = &revive.gameObject().AddComponent<RVPlayerButton>();

    UIButton& no =
        uibuild::Button("NoButton", at, RectTransformDef::Point({0.5f, 0.25f}, {640, 170}),
                        GameOverUIController::TAG_NO_BUTTON, kButtonSprite,
                        ScreenText::Localize(GameOverUIController::TERM_NO_THANKS_NO_RV));
    if (UILabel* caption = no.Label())
        caption->GetComponent<engine::TextBase>()->SetFontSize(44);
    no.gameObject().AddComponent<engine::CanvasGroup>();
    over.NoButton_ = &no;

    engine::GameObject& countdown =
        uibuild::Panel("Countdown", at, RectTransformDef::Point({0.5f, 0.55f}, {200, 200}));
    UIImage& ring = uibuild::Image("Ring", countdown.transform(), RectTransformDef::Stretch(),
                                   std::string(SpriteIds::kUiRing));
    ring.GetComponent<engine::Image>()->SetType(engine::ImageType::Filled);
    animation.CountdownImage_ = &ring;
    animation.CountdownLabel_ = &uibuild::ShadedLabel(
        "Seconds", countdown.transform(), RectTransformDef::Stretch(), "LABEL_COUNTDOWN", "", 96);

    animation.TitleObject_ = &title;
    animation.DescriptionObject_ = &description;
    animation.ReviveButtonObject_ = &revive.gameObject();
    animation.NoButtonObject_ = &no.gameObject();
    animation.CountdownObject_ = &countdown;
    return animation;
}

UIImage& MakeWonStar(engine::Transform& parent, int index, GameWonUIController& won) {
    // The middle star stands a little higher and larger, as on a podium.
    const float x = 0.28f + 0.22f * static_cast<float>(index);
    const bool middle = index == 1;
    const float side = middle ? 230.0f : 190.0f;
    engine::GameObject& slot = uibuild::Rect(
        "StarSlot", parent,
        RectTransformDef::Point({x, 0.64f}, {side, side}, {0, middle ? 30.0f : 0.0f}));
    UIImage& glowImage =
        uibuild::Image("Glow", slot.transform(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {60, 60}},
                       std::string(SpriteIds::kSparkle));
    won.StarGlows_.emplace_back(&glowImage.gameObject().AddComponent<StarGlow>());
    UIImage& star = uibuild::TintedStar("Star", slot.transform(), RectTransformDef::Stretch());
    star.Tag_ = "IMAGE_STAR_" + std::to_string(index);
    return star;
}

}  // namespace

void BuildGameOverUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("GameOverUI");
    auto& over = root.AddComponent<GameOverUIController>();
    Dimmer(root.transform());
    over.AnimationController_ = &MakeGameOverContent(root.transform(), over);
    over.CollectElements();
}

void BuildGameWonUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("GameWonUI");
    auto& won = root.AddComponent<GameWonUIController>();
    engine::Transform& at = root.transform();
    Dimmer(at);
    won.LevelCompletedLabel_ =
        &uibuild::ShadedLabel("Title", at, RectTransformDef::Point({0.5f, 0.8f}, {960, 240}),
                              GameWonUIController::TAG_TITLE,
                              ScreenText::Localize(GameWonUIController::TERM_TITLE, {1}), 88);
    for (int i = 0; i < 3; ++i) won.Stars_.emplace_back(&MakeWonStar(at, i, won));
    won.RewardAmountLabel_ = &MakeReward(at);
    UIButton& bonus =
        uibuild::Button("BonusButton", at, RectTransformDef::Point({0.5f, 0.36f}, {600, 180}),
                        GameWonUIController::TAG_BONUS_REWARD, kButtonSprite, "0");
    VideoMark(bonus);
    won.BonusRewardButton_ = &bonus;
    won.RVPlayerButton_ = &bonus.gameObject().AddComponent<RVPlayerButton>();
    won.NextLevelButton_ =
        &uibuild::Button("NextLevelButton", at, RectTransformDef::Point({0.5f, 0.22f}, {600, 180}),
                         GameWonUIController::TAG_NEXT_LEVEL, kButtonSprite,
                         ScreenText::Localize("win_screen/next_level"));
    uibuild::CaptionSize(*won.NextLevelButton_, 56);
    won.GameplayMusic_ = GameAudioIds::GAMEPLAY_MUSIC;
    won.CollectElements();
}

}  // namespace tovrin
