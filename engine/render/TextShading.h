#pragma once
// TextShading: the outline and drop shadow (underlay) of a MeshText label, as the
// signed-distance-field text renderer's material gives them. Put it on the label's object;
// a MeshText without one is drawn plain. Widths and offsets are canvas units, scaled with the
// canvas like the font size. The shading is drawn behind the text: first the underlay (the
// glyphs, or their outline when there is one, moved by the offset and blurred by the
// softness), then the outline, then the text in its own colour; all of it fades with the
// label's alpha.
//
//   label.AddComponent<engine::TextShading>(engine::TextShadingDef{
//       .outlineWidth = 3, .outlineColor = {0.2f, 0.1f, 0, 1}});

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct TextShadingDef {
    /// Outline thickness around every glyph (0: no outline).
    float outlineWidth = 0.0f;
    Color outlineColor = Color::black();
    /// Drop shadow colour (alpha 0: no shadow).
    Color underlayColor = {0.0f, 0.0f, 0.0f, 0.0f};
    /// Where the shadow lies from the text: x to the right, y up (canvas units).
    Vector2 underlayOffset = {0.0f, 0.0f};
    /// Blur radius of the shadow's edge (0: a sharp copy).
    float underlaySoftness = 0.0f;
};

class TextShading final : public Component {
  public:
    explicit TextShading(const TextShadingDef& def = {}) : def_(def) {}

    const TextShadingDef& def() const { return def_; }
    void Set(const TextShadingDef& def) { def_ = def; }
    bool hasOutline() const { return def_.outlineWidth > 0.0f && def_.outlineColor.a > 0.0f; }
    bool hasUnderlay() const { return def_.underlayColor.a > 0.0f; }

  private:
    TextShadingDef def_;
};

}  // namespace engine
