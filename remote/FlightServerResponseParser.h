#pragma once
// FlightServerResponseParser: reads a Flight download reply (the cache file and the built-in
// copy have the same form) into tables.
//
// The payload is the envelope's "result" object (ResultParser::ParseDictionary):
//   "flight":         the flight number, a JSON integer or its decimal text (required);
//   "summaryData":    an array (required) of {"dataType": table name, "dataValue": row text}
//                     (FlightRowText.h for the row text);
//   "lastUpdateHash": text, optional (absent or null: empty).
// Elements build the tables in array order: the first row of a table names its key column
// (its first pair whose name begins with "pk_"; a row without one is skipped with the error
// "Primary key not found " + row, and a later row may create the table); the key column's
// value is the row key (empty when the row lacks it) and the other pairs are its columns.
// Rows of a table anywhere in the array accumulate; a repeated key replaces the row.
//
// A reply that does not have this form is rejected as a whole: ParseFlight throws
// FlightReplyError and nothing partial escapes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "remote/FlightTableData.h"

namespace tovrin {

/// Why a Flight reply was rejected.
class FlightReplyError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FlightServerResponseParser {
  public:
    static constexpr std::string_view PRIMARY_KEY_PREFIX = "pk_";
    static constexpr const char* TAG = "Flight";

    /// The tables of the reply; throws FlightReplyError.
    static FlightDataMap ParseFlight(std::string_view response);
    /// The same, also giving the flight number and the last update hash.
    static FlightDataMap ParseFlight(std::string_view response, std::int32_t& flightNumber,
                                     std::string& lastUpdateHash);

    /// The name of the first pair of a row text whose name begins with "pk_", or empty.
    static std::string FindPrimaryKey(std::string_view rowData);
};

}  // namespace tovrin
