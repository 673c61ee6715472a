/*
 * Reverses a string for display by cutting it into tokens and emitting them last to first.
 * Tokenize decides what stays whole, SwapTagPairs then exchanges the texts of matching tags, and
 * Reverse walks the result backwards, mirroring single brackets. The swap has to come before the
 * backward walk, or closing tags would end up ahead of their opening tags.
 */
#include "ui/localization/RightToLeftTextInternal.h"

#include <algorithm>
#include <vector>

namespace tovrin {
namespace {

struct Token {
    /// A placeholder, a digit run or one character.
    static Token Plain(std::string_view text) { return Token{std::string(text), {}, false, false}; }

    std::string text;
    /// Tag name ("b", "color") for tags, empty otherwise.
    std::string tagName;
    bool isTag = false;
    bool closing = false;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Length of "{digits}" at text[at], or 0.
std::size_t PlaceholderLength(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // {12} gives 4, while {} and {a} give 0 and are then split into single characters.
    return end > at + 1 && end < text.size() && text[end] == '}' ? end - at + 1 : 0;
}

/// Length of "<...>" at text[at] (no '<' inside), or 0.
std::size_t TagLength(std::string_view text, std::size_t at) {
    for (std::size_t end = at + 1; end < text.size(); ++end) {
        // A second < means the first one is plain text: in a<b<i> only <i> becomes a tag.
        if (text[end] == '<')
            return 0;
        if (text[end] == '>')
            return end - at + 1;
    }
    return 0;
}

Token MakeTag(std::string_view tag) {
    Token token{std::string(tag), {}, true, tag.size() > 1 && tag[1] == '/'};
    // The name starts after < or </ and ends at the first =, space, > or /, so <color=#fff> and
    // </color> both give color and can be paired.
    std::size_t start = token.closing ? 2 : 1;
    std::size_t end = start;
    while (end < tag.size() && tag[end] != '=' && tag[end] != ' ' && tag[end] != '>' &&
           tag[end] != '/')
        ++end;
    token.tagName = std::string(tag.substr(start, end - start));
    return token;
}

/// Bytes of the UTF-8 character starting at text[at] (1 for a stray byte).
std::size_t CharacterLength(std::string_view text, std::size_t at) {
    // Continuation bytes have the top bits 10; they stay with their lead byte so that reversing
    // the tokens does not reverse the bytes of a character.
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        // Every branch sets a length of at least 1, so the loop always advances. A { or < that
        // starts no placeholder or tag ends up in the single-character case.
        if (text[at] == '{' && (length = PlaceholderLength(text, at)) > 0) {
            tokens.push_back(Token::Plain(text.substr(at, length)));
        } else if (text[at] == '<' && (length = TagLength(text, at)) > 0) {
            tokens.push_back(MakeTag(text.substr(at, length)));
        } else if (IsDigit(text[at])) {
            length = 1;
            while (at + length < text.size() && IsDigit(text[at + length])) ++length;
            tokens.push_back(Token::Plain(text.substr(at, length)));
        } else {
            length = CharacterLength(text, at);
            tokens.push_back(Token::Plain(text.substr(at, length)));
        }
        at += length;
    }
    return tokens;
}

/// Swaps each opening tag with its closing tag, so the reversed text keeps their order.
void SwapTagPairs(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].isTag)
            continue;
        if (!tokens[i].closing) {
            open.push_back(i);
            continue;
        }
        // The search runs from the innermost open tag outwards, so <b><i>x</i></b> pairs i with i
        // and b with b and comes out of Reverse unchanged.
        auto match = std::find_if(open.rbegin(), open.rend(), [&](std::size_t o) {
            return tokens[o].tagName == tokens[i].tagName;
        });
        if (match == open.rend())
            continue;
        // Only the texts change places; the names are equal, and the closing flags of these two
        // tokens are not read again.
        std::swap(tokens[*match].text, tokens[i].text);
        // std::next(match).base() is the forward iterator to the element match refers to, which
        // erase needs.
        open.erase(std::next(match).base());
    }
}

std::string Mirrored(const std::string& text) {
    if (text.size() != 1)
        return text;
    switch (text[0]) {
        case '(':
            return ")";
        case ')':
            return "(";
        case '[':
            return "]";
        case ']':
            return "[";
        case '{':
            return "}";
        case '}':
            return "{";
        default:
            return text;
    }
}

}  // namespace

std::string RightToLeftText::Reverse(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    SwapTagPairs(tokens);
    std::string out;
    out.reserve(text.size());
    for (auto it = tokens.rbegin(); it != tokens.rend(); ++it)
        out += it->isTag ? it->text : Mirrored(it->text);
    return out;
}

}  // namespace tovrin
