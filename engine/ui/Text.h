#pragma once
// Texts: a line or block of text in a UI rectangle, with its font, size, colour and where it
// sits in the rectangle. Text is drawn by the plain text renderer; MeshText holds the same
// state for the signed-distance-field renderer (crisp at any scale, with outline and underlay
// in its material). The game picks one of the two per label; code that works with either
// takes a TextBase.

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

struct TextDef {
    std::string text{};
    /// Font id (empty: the default UI font).
    std::string font{};
    int fontSize = 48;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Texts usually let touches through to the button they label.
    bool raycastTarget = false;
};

class TextBase : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view text) { text_ = text; }
    const std::string& font() const { return font_; }
    void SetFont(std::string_view font) { font_ = font; }
    int fontSize() const { return fontSize_; }
    /// Sizes below 1 become 1.
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

  protected:
    TextBase() = default;
    explicit TextBase(const TextDef& def);

  private:
    std::string text_;
    std::string font_;
    int fontSize_ = 48;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

/// Text for the plain text renderer.
class Text final : public TextBase {
  public:
    Text() = default;
    explicit Text(const TextDef& def) : TextBase(def) {}
};

/// Text for the signed-distance-field renderer.
class MeshText final : public TextBase {
  public:
    MeshText() = default;
    explicit MeshText(const TextDef& def) : TextBase(def) {}
};

}  // namespace engine
