#pragma once
// The culture-aware ordering of texts that the request signature sorts its keys by. Both
// the game and the server must sort the same way, so the ordering is fixed here rather than
// taken from whatever locale the machine has.
//
// The order is the root collation of the Unicode Collation Algorithm (the order the
// invariant and English cultures use), applied level by level over the whole text:
//   1. primary: characters by their base weight, case ignored. White space first (tab, line
//      feed, vertical tab, form feed, carriage return, space), then punctuation and symbols
//      in the root order  _ - , ; : ! ? . ' " ( ) [ ] { } @ * / \ & # % ` ^ + < = > | ~ $
//      then the digits 0-9, then the letters a-z (a and A weigh the same). Punctuation is not
//      ignored ("non-ignorable" variable weighting). Control characters (U+0000-U+0008,
//      U+000E-U+001F, U+007F-U+009F except U+0085) carry no weight at all.
//      Characters outside ASCII follow the letters in code-point order, and bytes that are
//      not UTF-8 come last in byte order (the system's keys are ASCII; this keeps the order
//      total and the same on every machine).
//   2. tertiary: at the first difference, a lower-case letter sorts before its capital.
//   3. last, the texts' bytes (so different texts never compare equal).
// A shorter text whose weights are a prefix of the other's sorts first at each level.
// Examples: "appName" < "publicKey" < "version"; "a" < "A" < "b"; "a_b" < "a1" < "ab";
// "Zeta" > "alpha" (unlike byte order).
//
// Standard library only, so the reference server can share it.

#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

/// Three-way comparison of two UTF-8 texts in the order described above: negative when `a`
/// sorts first, zero only when the texts are identical, positive otherwise.
int CultureCompare(std::string_view a, std::string_view b);

/// Strict "sorts before" for std::sort and ordered containers.
struct CultureLess {
    bool operator()(std::string_view a, std::string_view b) const {
        return CultureCompare(a, b) < 0;
    }
};

/// The texts sorted ascending in that order.
std::vector<std::string> CultureSorted(std::vector<std::string> texts);

}  // namespace tovrin
