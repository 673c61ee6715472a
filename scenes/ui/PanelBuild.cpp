/*
 * Assembles the panel screens' widgets on top of the plain builders of UIBuild. Buttons pass
 * through PlainButton, which recolours the caption and adds the click sound; TermButton and
 * PanelCloseButton both rely on it. TermLabel and TermButton localize their term while building
 * and also record it with the label in the caller's LocalizationController.
 */
#include "scenes/ui/PanelBuild.h"

#include "art/SpriteIds.h"
#include "engine/render/BasicSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenes/GameAudio.h"
#include "scenes/ui/UIBuild.h"
#include "ui/audio/PlayAudioBase.h"
#include "ui/localization/LocalizationSystem.h"

namespace tovrin::uibuild {
namespace {

using engine::RectTransformDef;

// The cast yields a null pointer when the database has no such asset or it is of another type, so
// AudioAsset_ can end up empty without an error here.
void AddClickSound(UIButton& button) {
    auto& sound = button.gameObject().AddComponent<UIPlayAudioOnClick>();
    sound.AudioAsset_ = std::dynamic_pointer_cast<AudioClipAssetDefinition>(
        GameAudioDatabase()->FindAsset(GameAudioIds::CLICK));
}

// Records which term a label shows. The entry refers to the label itself, not to a copy of its
// text.
void List(LocalizationController& texts, UILabel& label, const std::string& term) {
    LocalizedUIElementItem item;
    item.Term_ = term;
    item.UIElement_ = &label;
    texts.Items_.push_back(std::move(item));
}

}  // namespace

UILabel& OnPanel(UILabel& label) {
    // Asks for TextBase instead of engine::Text, so the lookup is not tied to one kind of text. A
    // label without a text component is returned unchanged.
    if (auto* text = label.GetComponent<engine::TextBase>())
        text->SetColor(kPanelText);
    return label;
}

void PanelImage(engine::GameObject& object) {
    object.AddComponent<engine::Image>(engine::ImageDef{.sprite = std::string(SpriteIds::kUiPanel),
                                                        .type = engine::ImageType::Sliced});
}

UILabel& TermLabel(LocalizationController& texts, const char* name, engine::Transform& parent,
                   const RectTransformDef& def, const std::string& tag, const std::string& term,
                   int fontSize) {
    UILabel& label =
        OnPanel(Label(name, parent, def, tag, LocalizationSystem::Localize(term), fontSize));
    List(texts, label, term);
    return label;
}

UIButton& TermButton(LocalizationController& texts, const char* name, engine::Transform& parent,
                     const RectTransformDef& def, const std::string& tag, const std::string& term) {
    UIButton& button = PlainButton(name, parent, def, tag, std::string(SpriteIds::kUiButton),
                                   LocalizationSystem::Localize(term));
    // Button creates no label for an empty text, so a term that localizes to nothing adds no entry
    // to `texts`.
    if (UILabel* label = button.Label())
        List(texts, *label, term);
    return button;
}

UIButton& PlainButton(const char* name, engine::Transform& parent, const RectTransformDef& def,
                      const std::string& tag, const std::string& sprite, const std::string& text) {
    UIButton& button = Button(name, parent, def, tag, sprite, text);
    // Replaces the caption colour that Button has just set, so this must come after the Button
    // call.
    if (UILabel* label = button.Label())
        OnPanel(*label);
    AddClickSound(button);
    return button;
}

UIButton& PanelCloseButton(engine::Transform& panel, const std::string& tag) {
    // Centred 70 units in from both edges of the corner. At 110 units wide it covers 15 to 125
    // units from each edge. The empty text means no caption is made.
    UIButton& button =
        PlainButton("CloseButton", panel, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-70, -70}, {110, 110}},
                    tag, std::string(SpriteIds::kUiClose), "");
    button.GetComponent<engine::Image>()->SetColor(kPanelText);
    return button;
}

// Puts the box image, the engine's InputField and the UIInputField on one object, with the typed
// text and the placeholder as two children that the InputField is pointed at.
UIInputField& TextField(const char* name, engine::Transform& parent, const RectTransformDef& def,
                        const std::string& tag, const std::string& placeholderTerm,
                        int characterLimit) {
    engine::GameObject& object = Rect(name, parent, def);
    auto& box = object.AddComponent<engine::Image>(engine::ImageDef{
        .sprite = std::string(SpriteIds::kUiPanel), .type = engine::ImageType::Sliced});
    auto& field = object.AddComponent<engine::InputField>();
    field.SetTargetGraphic(&box);
    field.SetCharacterLimit(characterLimit);
    // Full height but 40 units narrower than the box, which leaves 20 on the left and right. Both
    // children use it, so typed text appears where the placeholder stood.
    const RectTransformDef inset{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, 0}};
    engine::GameObject& text = Rect("Text", object.transform(), inset);
    field.SetTextComponent(&text.AddComponent<engine::Text>(
        engine::TextDef{.fontSize = 48, .color = engine::Color::black()}));
    engine::GameObject& hint = Rect("Placeholder", object.transform(), inset);
    field.SetPlaceholder(&hint.AddComponent<engine::Text>(
        engine::TextDef{.text = LocalizationSystem::Localize(placeholderTerm),
                        .fontSize = 48,
                        .color = {0.5f, 0.5f, 0.5f, 1.0f}}));
    UIInputField& element = object.AddComponent<UIInputField>();
    element.Tag_ = tag;
    return element;
}

// Veil and panel are siblings under `root`. The veil is created first so that it lies behind the
// panel, and content goes into the returned panel.
engine::GameObject& DialogPanel(engine::Transform& root, engine::Vector2 size) {
    engine::GameObject& veil = Rect("Veil", root, RectTransformDef::Stretch());
    veil.AddComponent<engine::Image>(engine::ImageDef{
        .sprite = std::string(engine::BasicSprites::kWhite), .color = {0, 0, 0, 0.6f}});
    engine::GameObject& panel = Rect("Panel", root, RectTransformDef::Point({0.5f, 0.5f}, size));
    PanelImage(panel);
    return panel;
}

}  // namespace tovrin::uibuild
