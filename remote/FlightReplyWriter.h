#pragma once
// Writes a Flight download reply: the server's success envelope around the flight payload.
//
//   {"status":"ok","timestamp":0,"result":{"flight":0,"lastUpdateHash":"","summaryData":[
//   {"dataType":"GameConfig","dataValue":"pk_Key=InitialCoins;ConfigValue=0;"},
//   ...
//   ]}}
//
// One summary element per row, each on its own line so the file reads and diffs well. Text
// is written as UTF-8 with only the characters JSON requires escaped. The output depends on
// nothing but the content (no clock), so a build is reproducible.
//
// Standard library only, so the build-time generator can use it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "remote/FlightRowText.h"

namespace tovrin {

/// One element of "summaryData": a row of one table.
struct FlightReplyElement {
    std::string dataType;  ///< the table name
    std::vector<FlightPair> pairs;
};

/// Everything a reply carries.
struct FlightReplyContent {
    std::int64_t flight = 0;
    std::string lastUpdateHash;
    std::int64_t timestamp = 0;
    std::vector<FlightReplyElement> summaryData;
};

class FlightReplyWriter {
  public:
    /// The reply text. Names and values must have passed FlightRowText::CannotCarry.
    static std::string Write(const FlightReplyContent& content);

    /// `text` as a JSON string literal, quotes included.
    static std::string JsonString(std::string_view text);
};

}  // namespace tovrin
