#pragma once
// ScreenText: the texts the screens put on their labels. Terms ("main_screen/current_level")
// go through the translator installed by the localization system; while none is installed a
// term shows as itself. Numbers are shown as whole numbers with thousands separators ("N0").

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/TextFormat.h"

namespace tovrin {

class ScreenText {
  public:
    /// Answers the translation of a term in the current language (empty when it has none).
    using Translator = std::function<std::string(std::string_view term)>;

    ScreenText() = delete;

    /// The term's translation formatted with `args` ({0}, {1}, ...): "**term**" when the
    /// translator has none, the term itself without a translator.
    static std::string Localize(std::string_view term, std::initializer_list<FormatArg> args = {});
    /// Installs the translator (empty: none).
    static void SetTranslator(Translator translator);
    static bool HasTranslator();

    /// "12,345" (whole number, digit groups of three, invariant culture).
    static std::string WholeNumber(std::int64_t value);
};

}  // namespace tovrin
