/*
 * Creates the basic UI objects from which the screens are put together. Rect makes a child with a
 * RectTransform, and the other builders except UnitRoot and CaptionSize start from it, directly or
 * through another builder. They add the engine component that draws or reacts, then, for images,
 * labels and buttons, the game's own UI component on the same object. The returned reference leads
 * to both through the shared game object.
 */
#include "scenes/ui/UIBuild.h"

#include "art/SpriteIds.h"
#include "engine/render/BasicSprites.h"
#include "engine/render/TextShading.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tovrin::uibuild {

engine::GameObject& Rect(const char* name, engine::Transform& parent,
                         const engine::RectTransformDef& def) {
    engine::GameObject& object = engine::GameObject::Create(name, parent);
    object.AddComponent<engine::RectTransform>(def);
    return object;
}

// The only builder without a parent: it starts a screen's tree and stretches over the whole area.
engine::GameObject& UnitRoot(const char* name) {
    engine::GameObject& root = engine::GameObject::Create(name);
    root.AddComponent<engine::RectTransform>(engine::RectTransformDef::Stretch());
    return root;
}

engine::GameObject& Panel(const char* name, engine::Transform& parent,
                          const engine::RectTransformDef& def) {
    engine::GameObject& object = Rect(name, parent, def);
    // The group lets a panel be faded or blocked together with its children.
    object.AddComponent<engine::CanvasGroup>();
    return object;
}

UIImage& Image(const char* name, engine::Transform& parent, const engine::RectTransformDef& def,
               const std::string& sprite, engine::Color color) {
    engine::GameObject& object = Rect(name, parent, def);
    // Pictures made here are decoration and must not catch taps meant for a button they lie on or
    // over. An image that should stop taps has to be added as an engine::Image directly.
    object.AddComponent<engine::Image>(
        engine::ImageDef{.sprite = sprite, .color = color, .raycastTarget = false});
    return object.AddComponent<UIImage>();
}

UIImage& TintedStar(const char* name, engine::Transform& parent,
                    const engine::RectTransformDef& def) {
    UIImage& star = Image(name, parent, def, std::string(SpriteIds::kUiStarFilled));
    // The grayscale material takes out the sprite's own hue, so a colour given to the star later
    // is not mixed with it. No tint is chosen here.
    star.GetComponent<engine::Image>()->SetMaterial(engine::BasicSprites::kMaterialGrayscale);
    return star;
}

UILabel& Label(const char* name, engine::Transform& parent, const engine::RectTransformDef& def,
               const std::string& tag, const std::string& text, int fontSize) {
    engine::GameObject& object = Rect(name, parent, def);
    object.AddComponent<engine::Text>(engine::TextDef{.text = text, .fontSize = fontSize});
    UILabel& label = object.AddComponent<UILabel>();
    label.Tag_ = tag;
    // A label's interactable state is whether its text takes touches: not ours.
    label.IsInteractable_ = false;
    return label;
}

// Counterpart of Label that draws with MeshText, so that TextShading can add an outline and a
// shadow.
UILabel& ShadedLabel(const char* name, engine::Transform& parent,
                     const engine::RectTransformDef& def, const std::string& tag,
                     const std::string& text, int fontSize) {
    engine::GameObject& object = Rect(name, parent, def);
    object.AddComponent<engine::MeshText>(engine::TextDef{.text = text, .fontSize = fontSize});
    // Outline and shadow grow with the text, within a few canvas units.
    const float weight = static_cast<float>(fontSize) / 48.0f;
    // Size 48 is the reference, with weight 1: outline 2.5, shadow 4 units down, softness 3. Size
    // 96 doubles these to 5, 8 and 6.
    object.AddComponent<engine::TextShading>(
        engine::TextShadingDef{.outlineWidth = 2.5f * weight,
                               .outlineColor = {0.12f, 0.16f, 0.3f, 0.75f},
                               .underlayColor = {0.05f, 0.08f, 0.2f, 0.35f},
                               .underlayOffset = {0.0f, -4.0f * weight},
                               .underlaySoftness = 3.0f * weight});
    UILabel& label = object.AddComponent<UILabel>();
    // Tells the UILabel which text component lies beside it. It has to match the MeshText added
    // above.
    label.LabelType_ = UILabelType::MeshText;
    label.Tag_ = tag;
    label.IsInteractable_ = false;
    return label;
}

namespace {
constexpr engine::Color kButtonCaptionColor{0.24f, 0.17f, 0.12f, 1.0f};
}  // namespace

// Image, engine button and UIButton share one object, and the image is the graphic the engine
// button acts on. Without a text Label_ is not set, which is why users of Label() check for null.
UIButton& Button(const char* name, engine::Transform& parent, const engine::RectTransformDef& def,
                 const std::string& tag, const std::string& sprite, const std::string& text) {
    engine::GameObject& object = Rect(name, parent, def);
    auto& image = object.AddComponent<engine::Image>(engine::ImageDef{.sprite = sprite});
    auto& widget = object.AddComponent<engine::Button>();
    widget.SetTargetGraphic(&image);
    UIButton& button = object.AddComponent<UIButton>();
    button.Tag_ = tag;
    if (!text.empty()) {
        // The caption fills the button and gets a tag derived from it: BUTTON_REWARDED_LIFE gives
        // BUTTON_REWARDED_LIFE_LABEL. Keep the suffix, since code that looks captions up by tag
        // depends on it.
        button.Label_ = &Label("Label", object.transform(), engine::RectTransformDef::Stretch(),
                               tag + "_LABEL", text);
        // Button sprites are light: their captions are dark so they read.
        if (auto* caption = button.Label_->gameObject().GetComponent<engine::Text>())
            caption->SetColor(kButtonCaptionColor);
    }
    return button;
}

// Changes the size after building, as Button has no parameter for it. A button without a caption
// is returned as it is, so the call can be chained either way.
UIButton& CaptionSize(UIButton& button, int fontSize) {
    if (UILabel* label = button.Label())
        if (auto* text = label->GetComponent<engine::TextBase>())
            text->SetFontSize(fontSize);
    return button;
}

}  // namespace tovrin::uibuild
