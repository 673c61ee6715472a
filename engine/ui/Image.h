#pragma once
// Image: a sprite drawn in a UI rectangle. The sprite is named by its id in the sprite library
// (empty: a plain rectangle of the colour). A filled image shows only fillAmount of itself,
// cut horizontally, vertically or radially; the game uses the radial fill for countdowns.

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

struct ImageDef {
    std::string sprite{};
    Color color = Color::white();
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1.0f;
    /// For radial fills: 0 = bottom, 1 = right, 2 = top, 3 = left (the start of the sweep).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = true;
    bool preserveAspect = false;
};

class Image : public Graphic {
  public:
    Image() = default;
    explicit Image(const ImageDef& def);

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string_view sprite) { sprite_ = sprite; }
    bool hasSprite() const { return !sprite_.empty(); }
    /// The material's id (empty: the default UI material).
    const std::string& material() const { return material_; }
    void SetMaterial(std::string_view material) { material_ = material; }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  private:
    std::string sprite_;
    std::string material_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
