#pragma once
// LocalizationSettings: the text font of one language. The shipped settings are the files of
// the built-in resources folder "localization/settings", one JSON object per language:
//
//   {"language": "English", "languageFont": "bold"}
//
// Fonts are the text renderer's font ids ("bold" is DejaVu Sans Bold, "regular" DejaVu Sans,
// both shipped in assets/fonts).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/BehaviorBase.h"

namespace tovrin {

class LocalizationSettings : public DataAssetBase {
  public:
    static constexpr const char* RESOURCE_FOLDER = "localization/settings";

    LocalizationSettings() = default;
    LocalizationSettings(std::string language, std::string languageFont)
        : language(std::move(language)), languageFont(std::move(languageFont)) {}

    /// Reads one settings file; nullopt when it is not an object with a text "language".
    static std::optional<LocalizationSettings> FromJsonText(std::string_view text);
    /// Every readable settings file of RESOURCE_FOLDER, in file name order (a file that does
    /// not read is skipped with a warning).
    static std::vector<LocalizationSettings> LoadBuiltIn();

    bool HasFont() const { return !languageFont.empty(); }

    std::string language;
    /// The font id; empty: none.
    std::string languageFont;
};

}  // namespace tovrin
