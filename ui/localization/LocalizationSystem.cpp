/*
 * Turns terms into displayed texts. A label or button call goes to LocalizationSystem::Localize,
 * which asks LocalizationPackage for the translation, then formats it or marks the term as
 * missing. The package uses the translator held in the current engine run if there is one, else
 * LocalizationHelper's table. Install sends ScreenText down the same path, but without the
 * missing-term marker.
 */
#include "ui/localization/LocalizationSystem.h"

#include "engine/core/Engine.h"

#include "ui/core/UIButton.h"
#include "ui/core/UILabel.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/screens/ScreenText.h"

namespace tovrin {
namespace {

/// The package's translator in the live Engine's run (none: the localization table).
struct RunPackageTranslator {
    LocalizationPackage::Translator translator;
};

const LocalizationPackage::Translator* InstalledTranslator() {
    const RunPackageTranslator* run = engine::FindCurrentExtension<RunPackageTranslator>();
    // An extension holding an empty function counts as no translator, which is how SetTranslator
    // with an empty argument brings the table back.
    return run && run->translator ? &run->translator : nullptr;
}

std::string Missing(std::string_view term) {
    return "**" + std::string(term) + "**";
}

}  // namespace

std::string LocalizationPackage::Translate(std::string_view term) {
    if (const Translator* translator = InstalledTranslator())
        return (*translator)(term);
    return LocalizationHelper::GetText(term);
}

void LocalizationPackage::SetTranslator(Translator translator) {
    // Clearing when no translator is installed has nothing to undo and is skipped.
    if (translator || InstalledTranslator())
        engine::CurrentExtension<RunPackageTranslator>().translator = std::move(translator);
}

std::string LocalizationSystem::Localize(std::string_view term,
                                         std::initializer_list<FormatArg> args) {
    const std::string translated = LocalizationPackage::Translate(term);
    // An empty translation counts as missing, and the arguments are dropped: "main_screen/play"
    // without a text shows as "**main_screen/play**".
    if (translated.empty())
        return Missing(term);
    // Without arguments the text skips the formatter, so a "{0}" in it stays as written.
    return args.size() == 0 ? translated : FormatText(translated, args);
}

std::string LocalizationSystem::Localize(std::string_view term,
                                         const std::vector<std::string>& args) {
    const std::string translated = LocalizationPackage::Translate(term);
    if (translated.empty())
        return Missing(term);
    return args.empty() ? translated : FormatTexts(translated, args);
}

void LocalizationSystem::Install() {
    // The lambda looks up the translator on each call, so one set after Install() takes effect as
    // well.
    ScreenText::SetTranslator(
        [](std::string_view term) { return LocalizationPackage::Translate(term); });
}

void LocalizationExtension::SetLocalizedText(UILabel* label, std::string_view term,
                                             const std::vector<std::string>& args) {
    // The check also spares the translation when there is no label to show it.
    if (label)
        label->SetText(LocalizationSystem::Localize(term, args));
}

void LocalizationExtension::SetLocalizedText(UIButton* button, std::string_view term,
                                             const std::vector<std::string>& args) {
    if (button)
        button->SetLabelText(LocalizationSystem::Localize(term, args));
}

}  // namespace tovrin
