#pragma once
// The text form of one Flight row, as the "dataValue" of a reply element carries it: a
// sequence of name=value pairs, each terminated by ";".
//
//   "pk_id=a;x=1;y=2;"  ->  (pk_id, a) (x, 1) (y, 2)
//
// Reading: text after the last ";" is ignored (so a row must end with ";"); a pair is split
// at its first "=": the name is the text before it, the value the text up to a second "="
// (anything after that is dropped). A pair without "=" (including an empty one, as in ";;")
// makes the whole row unreadable. A value therefore can never hold "=" or ";", and a name
// never "=" or ";" either; FlightRowText::CannotCarry tells a writer which texts to refuse.
//
// Standard library only, so the build-time generator can use it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

/// One name=value pair of a row.
struct FlightPair {
    std::string name;
    std::string value;
    bool operator==(const FlightPair&) const = default;
};

class FlightRowText {
  public:
    static constexpr char PAIR_END = ';';
    static constexpr char NAME_END = '=';

    /// The pairs of a row text in order; nullopt (with the reason in `error` when given) when
    /// a pair lacks "=".
    static std::optional<std::vector<FlightPair>> Parse(std::string_view rowText,
                                                        std::string* error = nullptr);

    /// Calls `onPair(name, value)` for each pair without copying; false (with the reason)
    /// when a pair lacks "=". Pairs before the faulty one have already been reported.
    template <class OnPair>
    static bool ForEachPair(std::string_view rowText, OnPair&& onPair, std::string* error) {
        std::size_t start = 0;
        while (true) {
            const std::size_t end = rowText.find(PAIR_END, start);
            if (end == std::string_view::npos)
                return true;  // trailing text is ignored
            const std::string_view pair = rowText.substr(start, end - start);
            const std::size_t equals = pair.find(NAME_END);
            if (equals == std::string_view::npos) {
                if (error)
                    *error = PairWithoutEqualsMessage(pair);
                return false;
            }
            std::string_view value = pair.substr(equals + 1);
            value = value.substr(0, value.find(NAME_END));
            onPair(pair.substr(0, equals), value);
            start = end + 1;
        }
    }

    /// The row text of the pairs ("a=1;b=2;"); the caller has checked them with CannotCarry.
    static std::string Join(const std::vector<FlightPair>& pairs);

    /// Why a text cannot stand as a name or value in a row, or nullopt when it can.
    static std::optional<std::string> CannotCarry(std::string_view text);

    static std::string PairWithoutEqualsMessage(std::string_view pair);
};

}  // namespace tovrin
