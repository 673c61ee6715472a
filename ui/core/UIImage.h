#pragma once
// UIImage: an image element; its sprite, colour, material and fill amount pass through to the
// engine image on the same object. Enabling and disabling the element enables and disables the
// image.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/core/UIElementBase.h"

namespace tovrin {

class UIImage : public UIElementBase {
  public:
    /// The engine image on this object (found on first use), or nullptr.
    engine::Image* Image();

    std::string Sprite();
    void SetSprite(const std::string& sprite);
    engine::Color Color();
    void SetColor(engine::Color color);
    std::string Material();
    void SetMaterial(const std::string& material);
    float FillAmount();
    void SetFillAmount(float amount);

    /// With a sprite set: the rectangle's pivot becomes the sprite's pivot divided by its size.
    void SetPivotFromSprite();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::Image> Image_;
};

}  // namespace tovrin
