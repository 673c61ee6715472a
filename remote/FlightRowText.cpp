/*
 * Converts between row text and lists of pairs. Parse collects copies of the views ForEachPair
 * hands out, so its result does not depend on the input text staying alive; Join does the reverse
 * and checks nothing itself.
 */
#include "remote/FlightRowText.h"

namespace tovrin {

std::optional<std::vector<FlightPair>> FlightRowText::Parse(std::string_view rowText,
                                                            std::string* error) {
    std::vector<FlightPair> pairs;
    const bool ok = ForEachPair(
        rowText,
        [&pairs](std::string_view name, std::string_view value) {
            pairs.push_back({std::string(name), std::string(value)});
        },
        error);
    // Pairs collected before the faulty one are dropped here, so a caller gets a whole row or
    // none.
    if (!ok)
        return std::nullopt;
    return pairs;
}

std::string FlightRowText::Join(const std::vector<FlightPair>& pairs) {
    std::string text;
    for (const FlightPair& pair : pairs) {
        text += pair.name;
        text += NAME_END;
        text += pair.value;
        text += PAIR_END;
    }
    return text;
}

std::optional<std::string> FlightRowText::CannotCarry(std::string_view text) {
    // A text holding both separators is reported for "=" alone, as the first match returns.
    if (text.find(NAME_END) != std::string_view::npos) {
        return "it holds \"=\", which ends a name in a Flight row";
    }
    if (text.find(PAIR_END) != std::string_view::npos) {
        return "it holds \";\", which ends a pair in a Flight row";
    }
    return std::nullopt;
}

std::string FlightRowText::PairWithoutEqualsMessage(std::string_view pair) {
    constexpr std::size_t kShown = 80;  // a faulty reply may be huge: quote only its start
    std::string shown(pair.substr(0, kShown));
    if (pair.size() > kShown)
        shown += "...";
    return "pair without \"=\": \"" + shown + "\"";
}

}  // namespace tovrin
