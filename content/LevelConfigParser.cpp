// Design note. ParseArgument, CreateCodeDefinitions and CreateCodeDefinition are the
// parser's documented steps and build their intermediate lists as described. Parse, which
// every level start runs, does the same steps through ColumnReader: one set of buffers
// reused for all column entries and items added straight to their groups, so a 40-column
// code costs a handful of allocations. The two paths must agree on every input, including
// which failure is raised first: all item codes of an entry are split (and may fail with
// "Wrong definition") before any of its items is made (and may fail on an argument). The
// tests and the fuzz target compare Parse with the documented steps.

#include "content/LevelConfigParser.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>

#include "content/Utf8TextInternal.h"
#include "frame/ExceptionThrower.h"

namespace tovrin {
namespace {

/// Calls `onPiece` for every non-empty piece of `text` between `separator`s.
template <typename OnPiece>
void ForEachPiece(std::string_view text, char separator, OnPiece&& onPiece) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            onPiece(text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsArgumentSeparator(char c) {
    return c == ' ' || c == ',' || c == '(' || c == ')';
}

/// Whether an item code leaves a token once separators and carriage returns are gone.
bool HasToken(std::string_view code) {
    return std::any_of(code.begin(), code.end(),
                       [](char c) { return c != '\r' && !IsArgumentSeparator(c); });
}

/// Tokens of one item code, as views. A token that held carriage returns is kept, without
/// them, in `rewritten` (a deque, so earlier views stay valid as it grows).
struct ItemCodeTokens {
    std::string_view first;
    LevelItem::Arguments args;
    std::deque<std::string> rewritten;
};

std::string_view WithoutCarriageReturns(std::string_view token, std::deque<std::string>& store) {
    std::string& copy = store.emplace_back();
    for (const char c : token) {
        if (c != '\r')
            copy.push_back(c);
    }
    return copy;
}

/// Splits an item code at argument separators, carriage returns dropped (they neither start
/// nor end a token). False when no token is left.
bool SplitItemCode(std::string_view code, ItemCodeTokens& tokens) {
    tokens.first = {};
    tokens.args.clear();
    tokens.rewritten.clear();
    bool any = false;
    std::size_t at = 0;
    while (at < code.size()) {
        const std::size_t start = at;
        bool hasCarriageReturn = false;
        bool hasOtherByte = false;
        for (; at < code.size() && !IsArgumentSeparator(code[at]); ++at) {
            const bool carriageReturn = code[at] == '\r';
            hasCarriageReturn = hasCarriageReturn || carriageReturn;
            hasOtherByte = hasOtherByte || !carriageReturn;
        }
        if (hasOtherByte) {
            std::string_view token = code.substr(start, at - start);
            if (hasCarriageReturn)
                token = WithoutCarriageReturns(token, tokens.rewritten);
            if (any) {
                tokens.args.push_back(token);
            } else {
                tokens.first = token;
            }
            any = true;
        }
        if (at < code.size())
            ++at;  // the separator
    }
    return any;
}

/// The first token's group letter (one character) and the identifier after it.
std::pair<std::string_view, std::string_view> SplitGroupAndIdentifier(std::string_view first) {
    const std::size_t groupLength = content::FirstCharacterLength(first);
    return {first.substr(0, groupLength), first.substr(groupLength)};
}

/// The entry without surrounding white space and without any space character: a view
/// into `entry` itself when it holds no inner space, else into `buffer`.
std::string_view CompactEntry(std::string_view entry, std::string& buffer) {
    const std::string_view trimmed = content::TrimWhiteSpace(entry);
    if (trimmed.find(' ') == std::string_view::npos)
        return trimmed;
    buffer.clear();
    for (const char c : trimmed) {
        if (c != ' ')
            buffer.push_back(c);
    }
    return buffer;
}

using ItemFactory = LevelItem (*)(const LevelItem::Arguments&);

LevelItem CreateSpaceIgnoringArguments(const LevelItem::Arguments&) {
    return LevelItem::CreateSpace();
}

/// The factory of the item code `id` (matched exactly), or nullptr for an unknown code.
ItemFactory FactoryFor(std::string_view id) {
    using Codes = CodeDefinitionIdentifiers;
    if (id == Codes::SPACE)
        return CreateSpaceIgnoringArguments;
    if (id == Codes::NORMAL_PLATFORM)
        return LevelItem::CreateNormalPlatform;
    if (id == Codes::FALLING_PLATFORM)
        return LevelItem::CreateFallingPlatform;
    if (id == Codes::MOVING_PLATFORM)
        return LevelItem::CreateMovingPlatform;
    if (id == Codes::GOAL_PLATFORM)
        return LevelItem::CreateGoalPlatform;
    if (id == Codes::SPIKE)
        return LevelItem::CreateSpike;
    if (id == Codes::MOVING_SPIKE)
        return LevelItem::CreateMovingSpike;
    if (id == Codes::COIN)
        return LevelItem::CreateCoin;
    if (id == Codes::TUTORIAL_HAND)
        return LevelItem::CreateTutorialHand;
    return nullptr;
}

void RaiseWrongDefinition() {
    ExceptionThrower::Throw(std::string(LevelConfigParser::ERROR_WRONG_DEFINITION));
}

/// Parse's worker: reads column entries one after another into one definition.
class ColumnReader {
  public:
    ColumnReader(LevelDefinition& definition, std::size_t entryCount)
        : definition_(definition), layerCapacity_(std::min<std::size_t>(entryCount, 256)) {}

    void Read(std::string_view entry) {
        const std::string_view compact = CompactEntry(entry, compact_);
        std::size_t codes = 0;
        ForEachPiece(compact, LevelConfigParser::ITEM_SEPARATOR, [&](std::string_view code) {
            if (!HasToken(code))
                RaiseWrongDefinition();
            ++codes;
        });
        ForEachPiece(compact, LevelConfigParser::ITEM_SEPARATOR,
                     [&](std::string_view code) { ReadCode(code); });
        if (codes == 1) {
            Group(LevelItemGroupName::COIN).LevelItems.push_back(LevelItem::CreateSpace());
            Group(LevelItemGroupName::ACCESSORY).LevelItems.push_back(LevelItem::CreateSpace());
        }
    }

  private:
    /// Groups beyond this many are found through index_ rather than by a linear search.
    static constexpr std::size_t kLinearGroups = 4;

    void ReadCode(std::string_view code) {
        if (!SplitItemCode(code, tokens_))
            return;  // only with the error raiser off
        const auto [group, identifier] = SplitGroupAndIdentifier(tokens_.first);
        if (const ItemFactory factory = FactoryFor(identifier)) {
            LevelItem item =
                factory(tokens_.args);  // made before its group: a failure adds nothing
            Group(group).LevelItems.push_back(std::move(item));
        }
    }

    LevelItemGroup& Group(std::string_view name) {
        for (LevelItemGroup* group : firstGroups_) {
            if (SameName(group->GroupName, name))
                return *group;
        }
        if (const auto found = index_.find(name); found != index_.end())
            return *found->second;
        LevelItemGroup& created =
            definition_.Groups.emplace_back(LevelItemGroup{std::string(name), {}});
        if (IsLayer(name))
            created.LevelItems.reserve(layerCapacity_);
        if (firstGroups_.size() < kLinearGroups) {
            firstGroups_.push_back(&created);
        } else {
            // Keys view the group's own name, which never moves: deque elements stay put.
            index_.emplace(created.GroupName, &created);
        }
        return created;
    }

    static bool SameName(const std::string& groupName, std::string_view name) {
        if (groupName.size() != name.size())
            return false;
        return name.empty() || (groupName[0] == name[0] && std::string_view(groupName) == name);
    }

    static bool IsLayer(std::string_view name) {
        return name == LevelItemGroupName::PLATFORM || name == LevelItemGroupName::COIN ||
               name == LevelItemGroupName::ACCESSORY;
    }

    LevelDefinition& definition_;
    std::size_t layerCapacity_;
    std::string compact_;
    ItemCodeTokens tokens_;
    std::vector<LevelItemGroup*> firstGroups_;  ///< the first kLinearGroups groups, in order
    std::unordered_map<std::string_view, LevelItemGroup*> index_;  ///< all later groups
};

}  // namespace

LevelDefinition LevelConfigParser::Parse(std::string_view levelItemsString) {
    LevelDefinition definition;
    const auto separators =
        std::count(levelItemsString.begin(), levelItemsString.end(), COLUMN_SEPARATOR);
    ColumnReader reader(definition, static_cast<std::size_t>(separators) + 1);
    ForEachPiece(levelItemsString, COLUMN_SEPARATOR,
                 [&](std::string_view entry) { reader.Read(entry); });
    return definition;
}

std::vector<std::string_view> LevelConfigParser::ColumnEntries(std::string_view levelItemsString) {
    std::vector<std::string_view> entries;
    const auto separators =
        std::count(levelItemsString.begin(), levelItemsString.end(), COLUMN_SEPARATOR);
    entries.reserve(std::min<std::size_t>(static_cast<std::size_t>(separators) + 1, 1024));
    ForEachPiece(levelItemsString, COLUMN_SEPARATOR,
                 [&](std::string_view piece) { entries.push_back(piece); });
    return entries;
}

std::optional<std::vector<LevelItemDefinition>> LevelConfigParser::ParseArgument(
    std::string_view argument) {
    const auto codes = CreateCodeDefinitions(argument);
    if (codes.empty())
        return std::nullopt;
    std::vector<LevelItemDefinition> items;
    items.reserve(codes.size());
    for (const auto& code : codes) {
        if (const ItemFactory factory = FactoryFor(code.Identifier)) {
            const LevelItem::Arguments args(code.Arguments.begin(), code.Arguments.end());
            items.push_back({code.GroupName, factory(args)});
        }
    }
    return items;
}

std::vector<CodeDefinition> LevelConfigParser::CreateCodeDefinitions(std::string_view input) {
    std::string buffer;
    const std::string_view compact = CompactEntry(input, buffer);
    std::vector<CodeDefinition> codes;
    ForEachPiece(compact, ITEM_SEPARATOR,
                 [&](std::string_view piece) { codes.push_back(CreateCodeDefinition(piece)); });
    if (codes.size() == 1) {
        codes.emplace_back(std::string(CodeDefinitionIdentifiers::SPACE),
                           std::string(LevelItemGroupName::COIN), std::vector<std::string>{});
        codes.emplace_back(std::string(CodeDefinitionIdentifiers::SPACE),
                           std::string(LevelItemGroupName::ACCESSORY), std::vector<std::string>{});
    }
    return codes;
}

CodeDefinition LevelConfigParser::CreateCodeDefinition(std::string_view input) {
    ItemCodeTokens tokens;
    if (!SplitItemCode(input, tokens)) {
        RaiseWrongDefinition();
        return {};
    }
    const auto [group, identifier] = SplitGroupAndIdentifier(tokens.first);
    return CodeDefinition(std::string(identifier), std::string(group),
                          std::vector<std::string>(tokens.args.begin(), tokens.args.end()));
}

}  // namespace tovrin
