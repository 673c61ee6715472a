#pragma once
// Small helpers the UI scene builders share: rectangles, images, labels and buttons made the
// same way everywhere. Decorative images and labels are no raycast targets, so they never take
// a touch from the game or from a button under them.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIImage.h"
#include "ui/core/UILabel.h"

namespace tovrin::uibuild {

/// An object with a rectangle under `parent`.
engine::GameObject& Rect(const char* name, engine::Transform& parent,
                         const engine::RectTransformDef& def);
/// A unit's root: a rectangle over the whole canvas.
engine::GameObject& UnitRoot(const char* name);
/// A rectangle with a canvas group (for objects that fade in and out).
engine::GameObject& Panel(const char* name, engine::Transform& parent,
                          const engine::RectTransformDef& def);
/// An image element (no raycast target).
UIImage& Image(const char* name, engine::Transform& parent, const engine::RectTransformDef& def,
               const std::string& sprite, engine::Color color = engine::Color::white());
/// A star image drawn in grey tones, so its colour (the world's) shows as it is.
UIImage& TintedStar(const char* name, engine::Transform& parent,
                    const engine::RectTransformDef& def);
/// A label element over a plain text (no raycast target).
UILabel& Label(const char* name, engine::Transform& parent, const engine::RectTransformDef& def,
               const std::string& tag, const std::string& text, int fontSize = 48);
/// A white label for the game world or a veil behind it: drawn by the signed-distance-field
/// renderer with a thin dark outline and a soft drop shadow, so it reads over any sky.
UILabel& ShadedLabel(const char* name, engine::Transform& parent,
                     const engine::RectTransformDef& def, const std::string& tag,
                     const std::string& text, int fontSize = 48);
/// Gives a button's caption another font size (main actions read larger).
UIButton& CaptionSize(UIButton& button, int fontSize);
/// A button element: a raycast-target image, the engine button and a label child.
UIButton& Button(const char* name, engine::Transform& parent, const engine::RectTransformDef& def,
                 const std::string& tag, const std::string& sprite, const std::string& text);

}  // namespace tovrin::uibuild
