#pragma once
// LocalizationSystem: how the screens put texts on their labels. A term ("main_screen/
// current_level") is translated by the localization package into the current language and
// formatted with numbered placeholders ({0}, {1}, ...); a term the package has no text for
// shows as "**term**".
//
// The package here is the game's built-in table (LocalizationHelper) in the current
// language; tests may install a translator of their own. Install() also hands the package to
// the screens' ScreenText, so every screen of the game translates the same way.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/TextFormat.h"

namespace tovrin {

class UIButton;
class UILabel;

/// The platform's localization package: a translation by term in the current language,
/// empty when it has none.
class LocalizationPackage {
  public:
    using Translator = std::function<std::string(std::string_view term)>;

    LocalizationPackage() = delete;

    static std::string Translate(std::string_view term);
    /// Replaces the translator (empty: the built-in table through LocalizationHelper).
    static void SetTranslator(Translator translator);
};

class LocalizationSystem {
  public:
    LocalizationSystem() = delete;

    /// The term's translation formatted with `args`, or "**" + term + "**" when it has none.
    static std::string Localize(std::string_view term, std::initializer_list<FormatArg> args = {});
    static std::string Localize(std::string_view term, const std::vector<std::string>& args);

    /// Makes the screens' texts (ScreenText) translate through the package.
    static void Install();
};

/// Sets localized texts on elements; each call does nothing without an element.
class LocalizationExtension {
  public:
    LocalizationExtension() = delete;

    static void SetLocalizedText(UILabel* label, std::string_view term,
                                 const std::vector<std::string>& args = {});
    /// Sets the button's label.
    static void SetLocalizedText(UIButton* button, std::string_view term,
                                 const std::vector<std::string>& args = {});
};

}  // namespace tovrin
