/*
 * Forwards the element's sprite, colour, material and fill amount to the engine image on its
 * object. Every access goes through Image(), which looks the component up on demand; without one,
 * setters do nothing and getters return a default.
 */
#include "ui/core/UIImage.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

namespace tovrin {

engine::Image* UIImage::Image() {
    // An empty Ref triggers a new lookup, so an image added after the first call is still found.
    if (!Image_)
        Image_ = GetComponent<engine::Image>();
    return Image_.Get();
}

std::string UIImage::Sprite() {
    engine::Image* image = Image();
    return image ? image->sprite() : std::string();
}

void UIImage::SetSprite(const std::string& sprite) {
    if (engine::Image* image = Image())
        image->SetSprite(sprite);
}

engine::Color UIImage::Color() {
    engine::Image* image = Image();
    return image ? image->color() : engine::Color::white();
}

void UIImage::SetColor(engine::Color color) {
    if (engine::Image* image = Image())
        image->SetColor(color);
}

std::string UIImage::Material() {
    engine::Image* image = Image();
    return image ? image->material() : std::string();
}

void UIImage::SetMaterial(const std::string& material) {
    if (engine::Image* image = Image())
        image->SetMaterial(material);
}

float UIImage::FillAmount() {
    engine::Image* image = Image();
    return image ? image->fillAmount() : 0.0f;
}

void UIImage::SetFillAmount(float amount) {
    if (engine::Image* image = Image())
        image->SetFillAmount(amount);
}

void UIImage::SetPivotFromSprite() {
    engine::Image* image = Image();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!image || !rect || !image->hasSprite())
        return;
    const engine::SpriteInfo* sprite = engine::SpriteLibrary::Global().Find(image->sprite());
    // Guards the divisions below; a sprite the library does not know leaves the pivot unchanged.
    if (!sprite || sprite->width <= 0 || sprite->height <= 0)
        return;
    // Turns a pivot in sprite units into a fraction of the size: a 64 by 128 sprite with pivot
    // (32, 32) gives (0.5, 0.25).
    rect->SetPivot({sprite->pivot.x / static_cast<float>(sprite->width),
                    sprite->pivot.y / static_cast<float>(sprite->height)});
}

void UIImage::OnEnable() {
    if (engine::Image* image = Image())
        image->SetEnabled(true);
}

void UIImage::OnDisable() {
    if (engine::Image* image = Image())
        image->SetEnabled(false);
}

}  // namespace tovrin
