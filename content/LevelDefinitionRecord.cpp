/*
 * A level definition is turned into a JSON tree from the inside out: item records fill a group's
 * array, group records fill the definition's array, and the finished tree is handed to
 * engine::ToJson. The single-item export uses the same item builder, so both forms have the same
 * keys.
 */
#include "content/LevelDefinitionRecord.h"

#include <charconv>
#include <cmath>

#include "engine/storage/JsonUtility.h"

namespace tovrin {
namespace {

template <typename Enum>
auto ToInteger(Enum value) {
    // The cast keeps values that have no enumerator: a direction of 7 from a level code is written
    // as 7.
    return static_cast<std::underlying_type_t<Enum>>(value);
}

/// The float as the double with the same shortest decimal text, so 0.1f is written 0.1
/// rather than 0.10000000149011612. Non-finite values pass through (JSON writes null).
double ShortestDouble(float value) {
    if (!std::isfinite(value))
        return value;
    // The shortest text of any finite float fits well within 32 characters, so the conversion
    // cannot run out of room.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    // Parsing the float's text as a double is what drops the extra digits; a direct widening would
    // keep them.
    std::from_chars(text, written.ptr, result);
    return result;
}

engine::JsonRecord ItemRecord(const LevelItem& item) {
    engine::JsonRecord record = engine::JsonRecord::object();
    record["LevelItemType"] = ToInteger(item.LevelItemType);
    record["CanKillPlayer"] = item.CanKillPlayer;
    record["PlatformType"] = ToInteger(item.PlatformType);
    record["IsInverted"] = item.IsInverted;
    record["Size"] = item.Size;
    record["Direction"] = ToInteger(item.Direction);
    record["UseRandomOffset"] = item.UseRandomOffset;
    // The stored field is read, not VerticalOffset(), which would draw a new height on each export
    // of a random item and give 0 for a Space item.
    record["VerticalOffset"] = ShortestDouble(item.VerticalOffset_);
    record["IsCountable"] = item.IsCountable;
    return record;
}

engine::JsonRecord GroupRecord(const LevelItemGroup& group) {
    engine::JsonRecord items = engine::JsonRecord::array();
    for (const auto& item : group.LevelItems) items.push_back(ItemRecord(item));
    engine::JsonRecord record = engine::JsonRecord::object();
    record["GroupName"] = group.GroupName;
    // The array is moved because the local is not used again, which avoids copying every item
    // record.
    record["LevelItems"] = std::move(items);
    return record;
}

engine::JsonRecord DefinitionRecord(const LevelDefinition& definition) {
    engine::JsonRecord groups = engine::JsonRecord::array();
    for (const auto& group : definition.Groups) groups.push_back(GroupRecord(group));
    engine::JsonRecord record = engine::JsonRecord::object();
    record["LevelID"] = definition.LevelID;
    record["LevelOrder"] = definition.LevelOrder;
    record["Life"] = definition.Life;
    record["LevelDescription"] = definition.LevelDescription;
    record["IsEndless"] = definition.IsEndless;
    record["DidRevive"] = definition.DidRevive;
    record["Groups"] = std::move(groups);
    record["StarRequirements"] = definition.StarRequirements;
    return record;
}

}  // namespace

std::string LevelDefinitionToJson(const LevelDefinition& definition, bool pretty) {
    return engine::ToJson(DefinitionRecord(definition), pretty);
}

std::string LevelItemToJson(const LevelItem& item) {
    return engine::ToJson(ItemRecord(item));
}

}  // namespace tovrin
