/*
 * Builds a text's state from its definition, passing the size through the setter's minimum of 1.
 */
#include "engine/ui/Text.h"

namespace engine {

TextBase::TextBase(const TextDef& def)
    : text_(def.text), font_(def.font), alignment_(def.alignment) {
    SetFontSize(def.fontSize);
    SetColor(def.color);
    SetRaycastTarget(def.raycastTarget);
}

}  // namespace engine
