/*
 * Turns a separated list of ids into integers. Parse cuts out the pieces and AddPiece converts
 * them; LooksLikeInteger is asked only after a conversion has failed, to choose which error is
 * raised.
 */
#include "content/levels/WorldsConfigParser.h"

#include <string>

#include "content/NumberTextInternal.h"
#include "frame/ExceptionThrower.h"

namespace tovrin {
namespace {

bool IsAsciiWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/// Optional sign and digits only, around white space: a well-formed integer that may still be
/// out of range.
bool LooksLikeInteger(std::string_view text) {
    while (!text.empty() && IsAsciiWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiWhiteSpace(text.back())) text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

void AddPiece(std::string_view piece, std::vector<std::int32_t>& ids) {
    if (const auto id = content::ParseDecimalInt(piece)) {
        ids.push_back(*id);
        return;
    }
    // "99999999999" is all digits, so it counts as out of range; "4x" or a piece of only spaces is
    // reported as not an integer.
    ExceptionThrower::Throw(std::string(LooksLikeInteger(piece)
                                            ? WorldsConfigParser::ERROR_OUT_OF_RANGE
                                            : WorldsConfigParser::ERROR_NOT_AN_INTEGER));
}

}  // namespace

std::vector<std::int32_t> WorldsConfigParser::Parse(std::string_view levelItemsString) {
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    // The loop also runs when start equals the size. For "3," the second pass starts at 2, finds
    // an empty piece and drops it, then start becomes 3 and the loop ends.
    while (start <= levelItemsString.size()) {
        std::size_t end = levelItemsString.find(LEVEL_SEPERATOR, start);
        if (end == std::string_view::npos)
            end = levelItemsString.size();
        const std::string_view piece = levelItemsString.substr(start, end - start);
        if (!piece.empty())
            AddPiece(piece, ids);
        start = end + LEVEL_SEPERATOR.size();
    }
    return ids;
}

}  // namespace tovrin
