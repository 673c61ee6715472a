// The level-select screen: one panel per world (worlds 1 to 3 from the top), each with ten
// level buttons in two rows of five, three stars under each number, and a locked panel.
//
// Tags: BUTTON_CLOSE, LABEL_TITLE; per world w: LABEL_WORLD_<w>, PANEL_LOCKED_<w>; per level
// button i (1..10) of world w: BUTTON_LEVEL_<w>_<i>, LABEL_LEVEL_<w>_<i>,
// IMAGE_STAR_<w>_<i>_<k> (k 1..3).

#include <string>

#include "art/SpriteIds.h"
#include "engine/render/BasicSprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/ui/PanelBuild.h"
#include "scenes/ui/UIBuild.h"
#include "scenes/ui/UIScreenBuildersInternal.h"
#include "ui/flow/UIManager.h"
#include "ui/levelselect/LevelSelectUIController.h"
#include "ui/localization/LocalizationController.h"

namespace tovrin {
namespace {

using engine::RectTransformDef;

constexpr int kWorldPanels = 3;
constexpr int kLevelButtons = 10;
constexpr int kColumns = 5;
constexpr int kStars = 3;

std::string Tag(const char* prefix, int world, int level = 0, int star = 0) {
    std::string tag = std::string(prefix) + "_" + std::to_string(world);
    if (level > 0)
        tag += "_" + std::to_string(level);
    if (star > 0)
        tag += "_" + std::to_string(star);
    return tag;
}

LevelUI& MakeLevelButton(engine::Transform& levels, int world, int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    const float x = 0.1f + 0.2f * static_cast<float>(column);
    const float y = row == 0 ? 0.76f : 0.3f;
    UIButton& button = uibuild::PlainButton(
        "Level", levels, RectTransformDef::Point({x, y}, {150, 120}),
        Tag("BUTTON_LEVEL", world, index + 1), std::string(SpriteIds::kUiButton), "");
    button.GetComponent<engine::Image>()->SetType(engine::ImageType::Sliced);
    auto& level = button.gameObject().AddComponent<LevelUI>();
    level.Button_ = &button;
    level.ButtonImage_ = &button.gameObject().AddComponent<UIImage>();
    level.LevelNumberLabel_ =
        &uibuild::Label("Number", button.transform(), RectTransformDef::Stretch(),
                        Tag("LABEL_LEVEL", world, index + 1), "", 60);
    // The stars sit on the panel under the button, where the world colour shows on cream.
    for (int k = 0; k < kStars; ++k) {
        UIImage& star = uibuild::TintedStar(
            "Star", button.transform(),
            RectTransformDef::Point({0.5f, 0}, {44, 44}, {44.0f * static_cast<float>(k - 1), -26}));
        star.Tag_ = Tag("IMAGE_STAR", world, index + 1, k + 1);
        level.Stars.emplace_back(&star);
    }
    return level;
}

WorldUI& MakeWorldPanel(engine::Transform& parent, LocalizationController& texts, int world) {
    const float y = 550.0f * static_cast<float>(1 - (world - 1)) - 60.0f;
    engine::GameObject& object =
        uibuild::Panel("World", parent, RectTransformDef::Point({0.5f, 0.5f}, {1000, 500}, {0, y}));
    uibuild::PanelImage(object);
    auto& panel = object.AddComponent<WorldUI>();
    panel.WorldID_ = world;
    panel.CanvasGroup_ = object.GetComponent<engine::CanvasGroup>();

    engine::GameObject& name = uibuild::Rect(
        "WorldName", object.transform(), RectTransformDef::Point({0.5f, 1}, {900, 90}, {0, -55}));
    panel.WorldName_ = &uibuild::OnPanel(uibuild::Label(
        "Label", name.transform(), RectTransformDef::Stretch(), Tag("LABEL_WORLD", world), "", 56));
    panel.WorldNameObject_ = &name;

    engine::GameObject& levels = uibuild::Rect("Levels", object.transform(),
                                               {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -50}, {0, -100}});
    panel.LevelsPanel_ = &levels;
    for (int i = 0; i < kLevelButtons; ++i)
        panel.LevelUIs_.emplace_back(&MakeLevelButton(levels.transform(), world, i));

    engine::GameObject& locked = uibuild::Rect(Tag("PANEL_LOCKED", world).c_str(),
                                               object.transform(), RectTransformDef::Stretch());
    uibuild::Image("Lock", locked.transform(), RectTransformDef::Point({0.5f, 0.62f}, {140, 140}),
                   std::string(SpriteIds::kUiLock));
    uibuild::TermLabel(texts, "LockedText", locked.transform(),
                       RectTransformDef::Point({0.5f, 0.3f}, {900, 100}),
                       Tag("LABEL_LOCKED", world), LevelSelectUIController::TERM_LOCKED, 40);
    panel.LockedPanel_ = &locked;
    return panel;
}

}  // namespace

void BuildLevelSelectUIScene(engine::Scene& /*scene*/) {
    engine::GameObject& root = uibuild::UnitRoot("LevelSelectUI");
    auto& controller = root.AddComponent<LevelSelectUIController>();
    auto& texts = root.AddComponent<LocalizationController>();
    engine::GameObject& veil = uibuild::Rect("Veil", root.transform(), RectTransformDef::Stretch());
    veil.AddComponent<engine::Image>(engine::ImageDef{
        .sprite = std::string(engine::BasicSprites::kWhite), .color = {0.08f, 0.1f, 0.18f, 0.92f}});

    // The title sits on the dark veil, not on a panel.
    UILabel& title = uibuild::TermLabel(
        texts, "Title", root.transform(), RectTransformDef::Point({0.5f, 1}, {480, 140}, {0, -100}),
        LevelSelectUIController::TAG_TITLE, LevelSelectUIController::TERM_TITLE, 84);
    title.GetComponent<engine::TextBase>()->SetColor(engine::Color::white());
    // Upper left: the coin counter holds the upper right corner.
    controller.CloseButton_ = &uibuild::PlainButton(
        "CloseButton", root.transform(), {{0, 1}, {0, 1}, {0.5f, 0.5f}, {100, -100}, {120, 120}},
        LevelSelectUIController::TAG_CLOSE, std::string(SpriteIds::kUiClose), "");
    for (int world = 1; world <= kWorldPanels; ++world)
        controller.WorldUIs_.emplace_back(&MakeWorldPanel(root.transform(), texts, world));
    controller.CollectElements();
}

}  // namespace tovrin
