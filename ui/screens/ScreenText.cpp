#include "ui/screens/ScreenText.h"

#include <string>

#include "engine/core/Engine.h"

namespace tovrin {
namespace {

/// The translator installed in the live Engine's run.
struct RunTranslator {
    ScreenText::Translator translator;
};

const ScreenText::Translator* InstalledTranslator() {
    const RunTranslator* run = engine::FindCurrentExtension<RunTranslator>();
    return run && run->translator ? &run->translator : nullptr;
}

}  // namespace

void ScreenText::SetTranslator(Translator translator) {
    if (translator || InstalledTranslator())
        engine::CurrentExtension<RunTranslator>().translator = std::move(translator);
}

bool ScreenText::HasTranslator() {
    return InstalledTranslator() != nullptr;
}

std::string ScreenText::Localize(std::string_view term, std::initializer_list<FormatArg> args) {
    const Translator* installed = InstalledTranslator();
    if (!installed)
        return std::string(term);
    const std::string translated = (*installed)(term);
    if (translated.empty())
        return "**" + std::string(term) + "**";
    return args.size() == 0 ? translated : FormatText(translated, args);
}

std::string ScreenText::WholeNumber(std::int64_t value) {
    const bool negative = value < 0;
    // Through unsigned so the most negative value has a magnitude too.
    std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    grouped.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        grouped.push_back(',');
        grouped.append(digits, i, 3);
    }
    return negative ? "-" + grouped : grouped;
}

}  // namespace tovrin
