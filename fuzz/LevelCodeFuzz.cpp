// Fuzzes the level code parser with arbitrary bytes. A GameException is the parser's
// documented answer to a malformed code; any other exception, a crash, a sanitizer report
// or a broken invariant below is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/LevelCodeCheck.h"
#include "content/LevelConfigParser.h"
#include "content/LevelDefinitionRecord.h"
#include "engine/storage/JsonUtility.h"
#include "frame/ExceptionThrower.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

/// What every parsed level must satisfy, whatever the input.
void CheckInvariants(const tovrin::LevelDefinition& level, std::string_view code) {
    std::size_t items = 0;
    for (const auto& group : level.Groups) {
        Require(!group.GroupName.empty() && group.GroupName.size() <= 4);
        items += group.LevelItems.size();
        for (const auto& item : group.LevelItems) {
            Require(item.UseRandomOffset == false);
            Require(item.VerticalOffset_ == item.VerticalOffset_);  // never NaN
        }
    }
    // Each item code needs at least two bytes, and a single code adds at most three items.
    Require(items <= code.size() * 3);
    // The JSON form is always valid JSON.
    Require(engine::FromJson(tovrin::LevelDefinitionToJson(level)).has_value());
}

void ParseOnce(std::string_view code) {
    try {
        const tovrin::LevelDefinition level = tovrin::LevelConfigParser::Parse(code);
        CheckInvariants(level, code);
        tovrin::LevelCodeCheck::Check(code);
    } catch (const tovrin::GameException&) {
        // a malformed code: the expected failure
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    tovrin::ExceptionThrower::SetIsEnabled(true);
    ParseOnce(code);
    // With the error raiser off the parser must carry on through every fault.
    tovrin::ExceptionThrower::SetIsEnabled(false);
    const tovrin::LevelDefinition level = tovrin::LevelConfigParser::Parse(code);
    CheckInvariants(level, code);
    tovrin::ExceptionThrower::SetIsEnabled(true);
    return 0;
}
