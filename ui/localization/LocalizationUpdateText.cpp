/*
 * Joins the texts of several keys in the current language and puts the result and a matching font
 * on the text component beside it. Refresh drives the work: BuildText gives the string, ChooseFont
 * the font, and both read the language state from the shared LocalizationHelper.
 */
#include "ui/localization/LocalizationUpdateText.h"

#include "engine/ui/Text.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/RightToLeftTextInternal.h"

namespace tovrin {

std::string LocalizationUpdateText::BuildText() const {
    LocalizationHelper& helper = LocalizationHelper::Instance();
    const LocalizationHelper::TextMap& texts = helper.GetLanguageTable();
    std::string built;
    for (const std::string& key : stringKey) {
        if (key.empty())
            continue;
        auto it = texts.find(key);
        if (it == texts.end()) {
            // The key goes in as it stands, without the reversal that found texts can get.
            built += key;
            continue;
        }
        built += helper.IsReversingWord() ? RightToLeftText::Reverse(it->second) : it->second;
    }
    return built;
}

std::string LocalizationUpdateText::ChooseFont() const {
    LocalizationHelper& helper = LocalizationHelper::Instance();
    const std::string& language = helper.GetCurrentLanguage();
    std::string font = helper.GetLanguageDefaultFontAsset(language);
    // Without a default font the languageFont entries are not consulted at all.
    if (font.empty())
        return font;
    for (const LanguageFont& entry : languageFont) {
        if (entry.language == language)
            return entry.font;
    }
    return font;
}

void LocalizationUpdateText::Refresh() {
    const std::string text = BuildText();
    engine::TextBase* label = GetComponent<engine::TextBase>();
    if (label) {
        if (const std::string font = ChooseFont(); !font.empty())
            label->SetFont(font);
    }
    // The font has been applied by now, so an empty text can still change the font but leaves
    // defaultString alone.
    if (text.empty())
        return;
    defaultString = text;
    if (label)
        label->SetText(text);
}

}  // namespace tovrin
