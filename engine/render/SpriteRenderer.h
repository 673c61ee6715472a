#pragma once
// SpriteRenderer: draws a sprite of the SpriteLibrary at its object's transform, in world
// space, for every camera whose culling mask holds the object's layer. Sprites draw in
// ascending sortingLayer, then sortingOrder, then farther z first (higher z is farther),
// then in the order they were enabled. Per-instance material values live in a float map
// ("_SpriteFade" multiplies the alpha; a missing value counts as 1), so changing one
// renderer's value never touches another's.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

/// How the sprite is stretched to the renderer.
enum class SpriteDrawMode {
    /// Native size (pixels / pixelsPerUnit) times the transform's scale; `size` is ignored.
    Simple = 0,
    /// `size` world units (times the scale); the sprite's border stays unscaled (nine-slice).
    /// A sprite without a border is simply stretched.
    Sliced = 1,
    /// `size` world units, the sprite repeated at its native size from the bottom-left; a
    /// sprite with a border keeps it along the edges and repeats only its middle.
    Tiled = 2,
};

struct SpriteRendererDef {
    /// Key into SpriteLibrary::Global(); empty draws nothing.
    std::string sprite;
    Color color = Color::white();
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// World units, for Sliced and Tiled.
    Vector2 size{1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

class SpriteRenderer final : public Component {
  public:
    /// The material value the perfect-landing glow animates; multiplies the alpha.
    static constexpr std::string_view kSpriteFade = "_SpriteFade";

    explicit SpriteRenderer(const SpriteRendererDef& def = {}) : def_(def) {}

    const std::string& sprite() const { return def_.sprite; }
    void SetSprite(std::string_view id) { def_.sprite = id; }
    Color color() const { return def_.color; }
    void SetColor(Color color) { def_.color = color; }
    SpriteDrawMode drawMode() const { return def_.drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { def_.drawMode = mode; }
    /// World size for Sliced and Tiled drawing.
    Vector2 size() const { return def_.size; }
    void SetSize(Vector2 size) { def_.size = size; }
    bool flipX() const { return def_.flipX; }
    void SetFlipX(bool flip) { def_.flipX = flip; }
    bool flipY() const { return def_.flipY; }
    void SetFlipY(bool flip) { def_.flipY = flip; }
    int sortingLayer() const { return def_.sortingLayer; }
    void SetSortingLayer(int layer) { def_.sortingLayer = layer; }
    int sortingOrder() const { return def_.sortingOrder; }
    void SetSortingOrder(int order) { def_.sortingOrder = order; }

    // Per-instance material values.
    void SetFloat(std::string_view name, float value);
    /// The value set under `name`, else `fallback`.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

    /// The sprite's world size before the transform's scale: native for Simple, `size`
    /// otherwise; zero without a known sprite in Simple mode.
    Vector2 localSize() const;
    /// The pivot as a 0..1 fraction of the drawn rectangle (the centre without a sprite).
    Vector2 normalizedPivot() const;
    /// The drawn rectangle's world-space box (rotation and scale included); a zero-size box
    /// at the object's position when nothing would be drawn.
    Bounds bounds() const;
    /// The colour the renderer uses: color() with alpha times "_SpriteFade" when set.
    Color effectiveColor() const;
    /// Enabled-order stamp used to break sorting ties.
    std::uint64_t enableSequence() const { return enableSequence_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    SpriteRendererDef def_;
    std::map<std::string, float, std::less<>> floats_;
    std::uint64_t enableSequence_ = 0;
};

}  // namespace engine
