/*
 * Turns a level code into a list of warning lines about things that parse but would be placed
 * wrongly. Check parses the whole code, then goes over it twice: entry by entry on the raw text,
 * where unknown codes and uneven entries are still visible, and then through CheckDefinition on
 * the parsed groups. The helpers append to one warnings vector passed by reference, so call order
 * is output order. HasTemplate decides what a layer can place, and the Describe functions word the
 * items for the messages.
 */
#include "content/LevelCodeCheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "content/LevelConfigParser.h"
#include "content/Utf8TextInternal.h"

namespace tovrin {
namespace {

// The order matters: CheckEntryAlignment counts by index into this array and prints counts 0, 1
// and 2 as P, C and A.
constexpr std::array<std::string_view, 3> kLayers = {
    LevelItemGroupName::PLATFORM, LevelItemGroupName::COIN, LevelItemGroupName::ACCESSORY};

/// The parts written one after another (GCC 12 warns falsely on "text" + std::string at -O3).
template <typename... Parts>
std::string Join(const Parts&... parts) {
    // The fold over the comma operator appends the parts from left to right. Each part must
    // convert to std::string_view, so numbers go through std::to_string or Number first.
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

bool IsLayer(std::string_view groupName) {
    return std::find(kLayers.begin(), kLayers.end(), groupName) != kLayers.end();
}

// Shortest text that reads back as the same float, independent of the locale: 1.5 gives "1.5" and
// -1 gives "-1". std::to_chars writes no terminating null, so the string is built from the end
// pointer; 32 bytes are ample for the shortest form of a float.
std::string Number(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string Quoted(std::string_view text) {
    return Join("\"", content::PrintableText(text), "\"");
}

// A random offset takes precedence: the stored VerticalOffset_ is not shown when UseRandomOffset
// is set.
std::string Height(const LevelItem& item) {
    return item.UseRandomOffset ? "random" : Number(item.VerticalOffset_);
}

std::string DirectionName(MovementDirection direction) {
    switch (direction) {
        case MovementDirection::Horizontal:
            return "horizontal";
        case MovementDirection::Vectircal:
            return "vertical";
        // A direction outside the two named ones is shown by its number, so the message still
        // tells which value the item holds.
        default:
            return Join("direction ", std::to_string(static_cast<std::int32_t>(direction)));
    }
}

std::string DescribeSpike(const LevelItem& item) {
    std::string text = item.PlatformType == PlatformType::Moving
                           ? Join("moving spike ", Height(item), " ", DirectionName(item.Direction))
                           : Join("spike ", Height(item));
    // A spike whose platform type is neither Static nor Moving is worded as a plain spike above,
    // so the type is added here to keep the description from hiding it.
    if (item.PlatformType != PlatformType::Static && item.PlatformType != PlatformType::Moving) {
        text += Join(" (platform type ", std::to_string(static_cast<int>(item.PlatformType)), ")");
    }
    return item.IsInverted ? Join(text, " inverted") : text;
}

std::string DescribePlatform(const LevelItem& item) {
    // Must come before the switch: spikes are platform items too and share the Static and Moving
    // types, so they would otherwise be described as ordinary platforms.
    if (item.CanKillPlayer)
        return DescribeSpike(item);
    // The size comes from the level code as text, so it is escaped before it goes into a one-line
    // message.
    const std::string size = Join(" ", content::PrintableText(item.Size));
    switch (item.PlatformType) {
        case PlatformType::Static:
            return Join("static ", Height(item), size);
        case PlatformType::Falling:
            return Join("falling ", Height(item), size);
        case PlatformType::Moving:
            return Join("moving ", Height(item), " ", DirectionName(item.Direction), size);
        case PlatformType::Goal:
            return Join("goal ", Height(item));
        default:
            return Join("platform of type ", std::to_string(static_cast<int>(item.PlatformType)));
    }
}

bool IsMovingPlacable(const LevelItem& item) {
    return item.Direction == MovementDirection::Horizontal ||
           item.Direction == MovementDirection::Vectircal;
}

/// Mirrors level construction's choice of pool for the platform layer.
bool HasPlatformLayerTemplate(const LevelItem& item) {
    // Items that are not platforms, such as spaces, pass in this layer whatever their other fields
    // hold.
    if (item.LevelItemType != LevelItemType::Platform)
        return true;
    switch (item.PlatformType) {
        case PlatformType::Static:
        case PlatformType::Falling:
        case PlatformType::Goal:
            return true;
        case PlatformType::Moving:
            // A moving platform or moving spike needs one of the two known directions; with
            // another value it counts as having no template.
            return IsMovingPlacable(item);
        default:
            return false;
    }
}

// --- column entries ---------------------------------------------------------------------

bool IsKnownIdentifier(std::string_view id) {
    using Codes = CodeDefinitionIdentifiers;
    // Keep in step with FactoryFor in LevelConfigParser.cpp: a code added there but not here would
    // be reported as skipped although the parser makes an item of it. An empty identifier, as in
    // the code "P", matches nothing and is unknown.
    for (const auto known : {Codes::SPACE, Codes::NORMAL_PLATFORM, Codes::FALLING_PLATFORM,
                             Codes::MOVING_PLATFORM, Codes::GOAL_PLATFORM, Codes::SPIKE,
                             Codes::MOVING_SPIKE, Codes::COIN, Codes::TUTORIAL_HAND}) {
        if (id == known)
            return true;
    }
    return false;
}

void CheckUnknownCodes(std::size_t number, std::string_view entry,
                       std::vector<std::string>& warnings) {
    // The "C0" and "A0" that a single code is filled up with carry the known identifier "0", so
    // they cause no warning of their own.
    for (const auto& code : LevelConfigParser::CreateCodeDefinitions(entry)) {
        if (IsKnownIdentifier(code.Identifier))
            continue;
        // Group and identifier together give back the code's first token without its arguments:
        // "PN 2 s" is reported as "PN2s".
        warnings.push_back(Join("column entry ", std::to_string(number), " ", Quoted(entry),
                                ": unknown item code ", Quoted(code.GroupName + code.Identifier),
                                " is skipped"));
    }
}

void CheckEntryAlignment(std::size_t number, std::string_view entry,
                         std::vector<std::string>& warnings) {
    const auto items = LevelConfigParser::ParseArgument(entry);
    // An entry without item codes, such as "|", adds no slot to a layer and so shifts nothing.
    if (!items)
        return;
    std::array<std::size_t, kLayers.size()> counts{};
    for (const auto& item : *items) {
        for (std::size_t layer = 0; layer < kLayers.size(); ++layer) {
            if (item.GroupName == kLayers[layer])
                ++counts[layer];
        }
    }
    // "PN(0)" passes because it is filled up to 1, 1, 1, while "PN(0)|CC(3)" gives 1, 1, 0 and is
    // reported. An unknown code makes no item, so "PX" gives 0, 1, 1 and gets this warning as
    // well. Items of other groups are not counted.
    if (counts == std::array<std::size_t, kLayers.size()>{1, 1, 1})
        return;
    warnings.push_back(Join("column entry ", std::to_string(number), " ", Quoted(entry),
                            " does not fill one slot of each of P, C and A (P ",
                            std::to_string(counts[0]), ", C ", std::to_string(counts[1]), ", A ",
                            std::to_string(counts[2]), "): the later slots of the layers shift"));
}

// --- the parsed level ---------------------------------------------------------------------

std::size_t LayerLength(const LevelDefinition& definition, std::string_view layer) {
    const LevelItemGroup* group = definition.FindGroup(layer);
    // A layer that no item uses has no group and counts as length 0.
    return group ? group->LevelItems.size() : 0;
}

// Compares totals over the whole level, which the entry check cannot replace or be replaced by:
// "PN(0)|PN(0):C0|C0:A0|A0" has lengths 2, 2, 2 and passes here, though each of its entries is
// uneven.
void CheckLayerLengths(const LevelDefinition& definition, std::vector<std::string>& warnings) {
    const std::size_t p = LayerLength(definition, LevelItemGroupName::PLATFORM);
    const std::size_t c = LayerLength(definition, LevelItemGroupName::COIN);
    const std::size_t a = LayerLength(definition, LevelItemGroupName::ACCESSORY);
    if (p == c && c == a)
        return;
    warnings.push_back(Join("misaligned columns: the layers have different lengths (P ",
                            std::to_string(p), ", C ", std::to_string(c), ", A ", std::to_string(a),
                            ")"));
}

void CheckUnreadGroups(const LevelDefinition& definition, std::vector<std::string>& warnings) {
    for (const auto& group : definition.Groups) {
        if (IsLayer(group.GroupName))
            continue;
        warnings.push_back(
            Join("group ", Quoted(group.GroupName), " is not read by level construction: its ",
                 std::to_string(group.LevelItems.size()), " item(s) are never placed"));
    }
}

void CheckTemplates(const LevelItemGroup& group, std::vector<std::string>& warnings) {
    const auto& items = group.LevelItems;
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        if (LevelCodeCheck::HasTemplate(group.GroupName, items[slot]))
            continue;
        // Slots are counted from 0 in the loop and from 1 in the message: with 5 items and a
        // failure at index 1, it names slot 2 and 3 later items.
        warnings.push_back(Join("slot ", std::to_string(slot + 1), " of ", group.GroupName, ": ",
                                LevelCodeCheck::Describe(items[slot]),
                                " has no template in this layer; the layer stops there and its ",
                                std::to_string(items.size() - slot - 1),
                                " later item(s) are never placed"));
        return;  // the layer never gets past this slot
    }
}

bool IsGoal(const LevelItem& item) {
    return item.LevelItemType == LevelItemType::Platform && item.PlatformType == PlatformType::Goal;
}

void CheckPlatformLayer(const std::vector<LevelItem>& platforms,
                        std::vector<std::string>& warnings) {
    // An empty layer has no first slot to judge; it still gets the goal and countable warnings
    // below.
    if (!platforms.empty()) {
        const LevelItem& start = platforms.front();
        if (start.LevelItemType != LevelItemType::Platform || start.CanKillPlayer) {
            warnings.push_back(Join("slot 1 of P is where the bird starts, but it holds ",
                                    LevelCodeCheck::Describe(start)));
        }
    }
    // Finds the first goal, so a second one counts among the slots after it. With 5 slots and the
    // goal at index 2, the message names slot 3 and 2 slots after it.
    const auto goal = std::find_if(platforms.begin(), platforms.end(), IsGoal);
    if (goal == platforms.end()) {
        warnings.push_back("no goal platform in P: the level can never be won");
    } else if (goal + 1 != platforms.end()) {
        warnings.push_back(Join(std::to_string(platforms.end() - goal - 1),
                                " slot(s) of P after the goal platform (slot ",
                                std::to_string(goal - platforms.begin() + 1),
                                ") are never reached"));
    }
    const auto countable = std::count_if(platforms.begin(), platforms.end(),
                                         [](const LevelItem& item) { return item.IsCountable; });
    if (countable < 2) {
        warnings.push_back(Join("only ", std::to_string(countable),
                                " countable platform(s) in P: a level needs at least 2, the game "
                                "refuses to start it"));
    }
}

}  // namespace

std::vector<std::string> LevelCodeCheck::Check(std::string_view levelCode) {
    // Parsing comes first so that a malformed code raises before any warning is built, and the
    // entry checks below reread text that has already parsed.
    LevelDefinition definition = LevelConfigParser::Parse(levelCode);  // raises first
    std::vector<std::string> warnings;
    const auto entries = LevelConfigParser::ColumnEntries(levelCode);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries are numbered from 1 after empty pieces are dropped: in "PN(0)::PG(0)", the goal
        // is entry 2.
        CheckUnknownCodes(i + 1, entries[i], warnings);
        CheckEntryAlignment(i + 1, entries[i], warnings);
    }
    auto levelWarnings = CheckDefinition(definition);
    warnings.insert(warnings.end(), levelWarnings.begin(), levelWarnings.end());
    return warnings;
}

std::vector<std::string> LevelCodeCheck::CheckDefinition(const LevelDefinition& definition) {
    std::vector<std::string> warnings;
    CheckLayerLengths(definition, warnings);
    CheckUnreadGroups(definition, warnings);
    for (const auto& group : definition.Groups) {
        // Other groups are left out because HasTemplate is false for them, which would repeat the
        // warning from CheckUnreadGroups.
        if (IsLayer(group.GroupName))
            CheckTemplates(group, warnings);
    }
    const LevelItemGroup* platforms = definition.FindGroup(LevelItemGroupName::PLATFORM);
    // Without a "P" group the check runs on an empty list, so the missing goal and platforms are
    // still reported. The conditional yields a temporary vector, a copy when the group exists,
    // which lives until the call returns.
    CheckPlatformLayer(platforms ? platforms->LevelItems : std::vector<LevelItem>{}, warnings);
    return warnings;
}

bool LevelCodeCheck::HasTemplate(std::string_view groupName, const LevelItem& item) {
    if (groupName == LevelItemGroupName::PLATFORM)
        return HasPlatformLayerTemplate(item);
    if (!IsLayer(groupName))
        return false;
    if (item.LevelItemType == LevelItemType::Space)
        return true;
    // The group is "C" or "A" by now, since "P" and unread groups have returned. A coin in "A" or
    // a tutorial hand in "C" therefore has no template.
    const LevelItemType placed =
        groupName == LevelItemGroupName::COIN ? LevelItemType::Coin : LevelItemType::TutorialHand;
    return item.LevelItemType == placed;
}

std::string LevelCodeCheck::Describe(const LevelItem& item) {
    switch (item.LevelItemType) {
        case LevelItemType::Platform:
            return DescribePlatform(item);
        case LevelItemType::Space:
            return "space";
        case LevelItemType::Coin:
            return Join("coin ", Height(item));
        case LevelItemType::TutorialHand:
            return Join("tutorial hand ", Height(item));
        case LevelItemType::Random:
            return "random platform";
    }
    // Reached for a type value that matches no case; the switch has no default.
    return Join("item of type ", std::to_string(static_cast<int>(item.LevelItemType)));
}

std::string LevelCodeCheck::Printable(std::string_view text) {
    return content::PrintableText(text);
}

// Measure the text that will actually be printed: a byte that Printable writes as \xNN takes four
// characters there.
std::size_t LevelCodeCheck::Width(std::string_view text) {
    return content::CharacterCount(text);
}

}  // namespace tovrin
