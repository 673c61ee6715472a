#include "ui/localization/LocalizationSystem.h"

#include "ui/core/UIButton.h"
#include "ui/core/UILabel.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/screens/ScreenText.h"

namespace tovrin {
namespace {

LocalizationPackage::Translator& InstalledTranslator() {
    static LocalizationPackage::Translator translator;
    return translator;
}

std::string Missing(std::string_view term) {
    return "**" + std::string(term) + "**";
}

/// "{digits}" at format[open]: the index and the position after '}'.
bool ParsePlaceholder(std::string_view format, std::size_t open, std::size_t& index,
                      std::size_t& next) {
    std::size_t position = open + 1;
    std::size_t value = 0;
    std::size_t digits = 0;
    while (position < format.size() && format[position] >= '0' && format[position] <= '9') {
        value = value * 10 + static_cast<std::size_t>(format[position] - '0');
        ++position;
        if (++digits > 6)
            return false;
    }
    if (digits == 0 || position >= format.size() || format[position] != '}')
        return false;
    index = value;
    next = position + 1;
    return true;
}

}  // namespace

std::string LocalizationPackage::Translate(std::string_view term) {
    if (const Translator& translator = InstalledTranslator())
        return translator(term);
    return LocalizationHelper::GetText(term);
}

void LocalizationPackage::SetTranslator(Translator translator) {
    InstalledTranslator() = std::move(translator);
}

std::string LocalizationSystem::Localize(std::string_view term,
                                         std::initializer_list<FormatArg> args) {
    const std::string translated = LocalizationPackage::Translate(term);
    if (translated.empty())
        return Missing(term);
    return args.size() == 0 ? translated : FormatText(translated, args);
}

std::string LocalizationSystem::Localize(std::string_view term,
                                         const std::vector<std::string>& args) {
    const std::string translated = LocalizationPackage::Translate(term);
    if (translated.empty())
        return Missing(term);
    return args.empty() ? translated : FormatPlaceholders(translated, args);
}

void LocalizationSystem::Install() {
    ScreenText::SetTranslator(
        [](std::string_view term) { return LocalizationPackage::Translate(term); });
}

std::string LocalizationSystem::FormatPlaceholders(std::string_view format,
                                                   const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t position = 0;
    while (position < format.size()) {
        const char c = format[position];
        if ((c == '{' || c == '}') && position + 1 < format.size() && format[position + 1] == c) {
            out += c;
            position += 2;
            continue;
        }
        std::size_t index = 0;
        std::size_t next = 0;
        if (c == '{' && ParsePlaceholder(format, position, index, next) && index < args.size()) {
            out += args[index];
            position = next;
            continue;
        }
        out += c;
        ++position;
    }
    return out;
}

void LocalizationExtension::SetLocalizedText(UILabel* label, std::string_view term,
                                             const std::vector<std::string>& args) {
    if (label)
        label->SetText(LocalizationSystem::Localize(term, args));
}

void LocalizationExtension::SetLocalizedText(UIButton* button, std::string_view term,
                                             const std::vector<std::string>& args) {
    if (button)
        button->SetLabelText(LocalizationSystem::Localize(term, args));
}

}  // namespace tovrin
