#include "content/LevelConfigParser.h"

#include <string>

#include "content/Utf8Text.h"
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

/// Tokens of an item code: split at argument separators, carriage returns dropped.
std::vector<std::string> Tokenize(std::string_view input) {
    std::vector<std::string> tokens;
    std::string current;
    for (const char c : input) {
        if (c == '\r')
            continue;
        if (!IsArgumentSeparator(c)) {
            current.push_back(c);
        } else if (!current.empty()) {
            tokens.push_back(std::move(current));
            current.clear();
        }
    }
    if (!current.empty())
        tokens.push_back(std::move(current));
    return tokens;
}

/// The item that `definition`'s identifier stands for, or nullopt for an unknown one.
std::optional<LevelItem> CreateItem(const CodeDefinition& definition) {
    using Codes = CodeDefinitionIdentifiers;
    const std::string_view id = definition.Identifier;
    const auto& args = definition.Arguments;
    if (id == Codes::SPACE)
        return LevelItem::CreateSpace();
    if (id == Codes::NORMAL_PLATFORM)
        return LevelItem::CreateNormalPlatform(args);
    if (id == Codes::FALLING_PLATFORM)
        return LevelItem::CreateFallingPlatform(args);
    if (id == Codes::MOVING_PLATFORM)
        return LevelItem::CreateMovingPlatform(args);
    if (id == Codes::GOAL_PLATFORM)
        return LevelItem::CreateGoalPlatform(args);
    if (id == Codes::SPIKE)
        return LevelItem::CreateSpike(args);
    if (id == Codes::MOVING_SPIKE)
        return LevelItem::CreateMovingSpike(args);
    if (id == Codes::COIN)
        return LevelItem::CreateCoin(args);
    if (id == Codes::TUTORIAL_HAND)
        return LevelItem::CreateTutorialHand(args);
    return std::nullopt;
}

}  // namespace

LevelDefinition LevelConfigParser::Parse(std::string_view levelItemsString) {
    LevelDefinition definition;
    ForEachPiece(levelItemsString, COLUMN_SEPARATOR, [&](std::string_view piece) {
        auto items = ParseArgument(piece);
        if (!items)
            return;
        for (auto& item : *items) definition.AddItem(item.GroupName, item.LevelItem);
    });
    return definition;
}

std::vector<std::string_view> LevelConfigParser::ColumnEntries(std::string_view levelItemsString) {
    std::vector<std::string_view> entries;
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
        if (auto item = CreateItem(code))
            items.push_back({code.GroupName, std::move(*item)});
    }
    return items;
}

std::vector<CodeDefinition> LevelConfigParser::CreateCodeDefinitions(std::string_view input) {
    std::string compact;
    for (const char c : content::TrimWhiteSpace(input)) {
        if (c != ' ')
            compact.push_back(c);
    }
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
    std::vector<std::string> tokens = Tokenize(input);
    if (tokens.empty()) {
        ExceptionThrower::Throw(std::string(ERROR_WRONG_DEFINITION));
        return {};
    }
    const std::string_view first = tokens.front();
    const std::size_t groupLength = content::FirstCharacterLength(first);
    CodeDefinition code(std::string(first.substr(groupLength)),
                        std::string(first.substr(0, groupLength)), {});
    code.Arguments.assign(std::make_move_iterator(tokens.begin() + 1),
                          std::make_move_iterator(tokens.end()));
    return code;
}

}  // namespace tovrin
