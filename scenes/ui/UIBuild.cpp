#include "scenes/ui/UIBuild.h"

#include "engine/render/SpriteIds.h"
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

engine::GameObject& UnitRoot(const char* name) {
    engine::GameObject& root = engine::GameObject::Create(name);
    root.AddComponent<engine::RectTransform>(engine::RectTransformDef::Stretch());
    return root;
}

engine::GameObject& Panel(const char* name, engine::Transform& parent,
                          const engine::RectTransformDef& def) {
    engine::GameObject& object = Rect(name, parent, def);
    object.AddComponent<engine::CanvasGroup>();
    return object;
}

UIImage& Image(const char* name, engine::Transform& parent, const engine::RectTransformDef& def,
               const std::string& sprite, engine::Color color) {
    engine::GameObject& object = Rect(name, parent, def);
    object.AddComponent<engine::Image>(
        engine::ImageDef{.sprite = sprite, .color = color, .raycastTarget = false});
    return object.AddComponent<UIImage>();
}

UIImage& TintedStar(const char* name, engine::Transform& parent,
                    const engine::RectTransformDef& def) {
    UIImage& star = Image(name, parent, def, std::string(engine::SpriteIds::kUiStarFilled));
    star.GetComponent<engine::Image>()->SetMaterial(engine::SpriteIds::kMaterialGrayscale);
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

namespace {
constexpr engine::Color kButtonCaptionColor{0.24f, 0.17f, 0.12f, 1.0f};
}  // namespace

UIButton& Button(const char* name, engine::Transform& parent, const engine::RectTransformDef& def,
                 const std::string& tag, const std::string& sprite, const std::string& text) {
    engine::GameObject& object = Rect(name, parent, def);
    auto& image = object.AddComponent<engine::Image>(engine::ImageDef{.sprite = sprite});
    auto& widget = object.AddComponent<engine::Button>();
    widget.SetTargetGraphic(&image);
    UIButton& button = object.AddComponent<UIButton>();
    button.Tag_ = tag;
    if (!text.empty()) {
        button.Label_ = &Label("Label", object.transform(), engine::RectTransformDef::Stretch(),
                               tag + "_LABEL", text);
        // Button sprites are light: their captions are dark so they read.
        if (auto* caption = button.Label_->gameObject().GetComponent<engine::Text>())
            caption->SetColor(kButtonCaptionColor);
    }
    return button;
}

}  // namespace tovrin::uibuild
