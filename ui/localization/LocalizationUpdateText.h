#pragma once
// LocalizationUpdateText: sits beside a text and, when it is created, fills it from the
// service layer's table (LocalizationHelper) in the current language:
//   - the text is the texts of stringKey joined in order; an empty key adds nothing and a key
//     the language lacks adds the key itself; Arabic texts are laid out right to left
//     (RightToLeftText);
//   - the font is the languageFont entry of the current language, else the language's default
//     font (only when the language has a default font);
//   - a text that comes out empty leaves the label as it was.
// The engine's texts keep their underlay when their font changes, so no per-font material is
// needed to keep the shading.

#include <string>
#include <vector>

#include "frame/BehaviorBase.h"

namespace tovrin {

struct LanguageFont {
    std::string language;
    std::string font;
};

class LocalizationUpdateText : public BehaviorBase {
  public:
    /// The text of the keys in the current language (see the file comment).
    std::string BuildText() const;
    /// The font for the current language, or empty when the label keeps its own.
    std::string ChooseFont() const;
    /// Sets the text and font of the text component on this object.
    void Refresh();

    void Awake() override { Refresh(); }

    std::vector<std::string> stringKey;
    std::vector<LanguageFont> languageFont;
    /// The last text set.
    std::string defaultString;
};

}  // namespace tovrin
