// Fuzzes the level code parser with arbitrary bytes. A GameException is the parser's
// documented answer to a malformed code; any other exception, a crash, a sanitizer report
// or a broken invariant below is a finding. Parse takes a fast path of its own, so every
// input is also parsed by the documented steps (ParseArgument per column entry) and the
// two must agree, on success and on the failure raised.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "content/LevelCodeCheck.h"
#include "content/LevelConfigParser.h"
#include "content/LevelDefinitionRecord.h"
#include "frame/ExceptionThrower.h"

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

tovrin::LevelDefinition ParseStepByStep(std::string_view code) {
    tovrin::LevelDefinition definition;
    for (const auto entry : tovrin::LevelConfigParser::ColumnEntries(code)) {
        const auto items = tovrin::LevelConfigParser::ParseArgument(entry);
        if (!items)
            continue;
        for (const auto& item : *items) definition.AddItem(item.GroupName, item.LevelItem);
    }
    return definition;
}

/// The parsed level, or the message of the GameException raised instead.
struct Outcome {
    std::optional<tovrin::LevelDefinition> level;
    std::string failure;
    bool operator==(const Outcome&) const = default;
};

template <typename Parse>
Outcome Run(Parse&& parse, std::string_view code) {
    try {
        return {parse(code), ""};
    } catch (const tovrin::GameException& e) {
        return {std::nullopt, e.what()};
    }
}

/// What every parsed level must satisfy, whatever the input.
void CheckInvariants(const tovrin::LevelDefinition& level, std::string_view code) {
    std::size_t items = 0;
    for (const auto& group : level.Groups) {
        Require(!group.GroupName.empty() && group.GroupName.size() <= 4);
        items += group.LevelItems.size();
        for (const auto& item : group.LevelItems) {
            Require(!item.UseRandomOffset);
            Require(item.VerticalOffset_ == item.VerticalOffset_);  // never NaN
        }
    }
    // An item code takes at least two bytes, and a single code adds at most three items.
    Require(items <= code.size() * 3);
}

void FuzzWithErrorRaiser(bool enabled, std::string_view code) {
    tovrin::ExceptionThrower::SetIsEnabled(enabled);
    const Outcome fast = Run(tovrin::LevelConfigParser::Parse, code);
    const Outcome reference = Run(ParseStepByStep, code);
    Require(fast == reference);
    Require(enabled || fast.level.has_value());  // with the raiser off nothing is raised
    if (!fast.level)
        return;
    CheckInvariants(*fast.level, code);
    if (!enabled)
        return;  // the tool's checks and JSON form once per input are enough
    Require(!tovrin::LevelDefinitionToJson(*fast.level).empty());
    tovrin::LevelCodeCheck::Check(code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    FuzzWithErrorRaiser(true, code);
    FuzzWithErrorRaiser(false, code);
    tovrin::ExceptionThrower::SetIsEnabled(true);
    return 0;
}
