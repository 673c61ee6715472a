/*
 * Turns a reply into tables in one pass: the payload's fields are checked first, then each summary
 * element is split into pairs that either open a new table or add a row to an existing one. Input
 * that the helpers refuse ends in a FlightReplyError thrown by Reject, while a row that would open
 * a table but has no key column is only logged and skipped. The pairs are views into strings owned
 * by the parsed payload, so the payload has to outlive the loop over the elements.
 */
#include "remote/FlightServerResponseParser.h"

#include <limits>

#include "frame/QoDebug.h"
#include "remote/FlightRowText.h"
#include "remote/FlightValueConverter.h"
#include "remote/ResultParser.h"

namespace tovrin {
namespace {

// Being noreturn, it lets the checks below go straight on to use a pointer they have just tested,
// and lets value-returning functions end in a call to it.
[[noreturn]] void Reject(std::string message) {
    throw FlightReplyError(std::move(message));
}

std::int32_t ReadFlightNumber(const JsonDictionary& payload) {
    const JsonValue* flight = payload.Find("flight");
    if (!flight)
        Reject("the reply has no \"flight\"");
    if (const auto* number = flight->TryGet<std::int64_t>()) {
        // The number is compared while still 64 bits wide, before the narrowing cast: 2147483648
        // is rejected here instead of turning into a negative flight number.
        if (*number < std::numeric_limits<std::int32_t>::min() ||
            *number > std::numeric_limits<std::int32_t>::max()) {
            Reject("\"flight\" is out of range: " + std::to_string(*number));
        }
        return static_cast<std::int32_t>(*number);
    }
    if (const std::string* text = flight->AsString()) {
        std::int32_t number = 0;
        std::string error;
        if (!FlightValueConverter::Convert(*text, number, error))
            Reject("\"flight\": " + error);
        return number;
    }
    Reject("\"flight\" is " + std::string(JsonTypeName(flight->Type())) + ", not a number");
}

std::string ReadLastUpdateHash(const JsonDictionary& payload) {
    const JsonValue* hash = payload.Find("lastUpdateHash");
    if (!hash || hash->IsNull())
        return {};
    if (const std::string* text = hash->AsString())
        return *text;
    Reject("\"lastUpdateHash\" is " + std::string(JsonTypeName(hash->Type())) + ", not text");
}

const std::string& ElementText(const JsonDictionary& element, std::string_view name,
                               std::size_t index) {
    const JsonValue* value = element.Find(name);
    // A missing member and one that is not text both end as null here, so they share one message.
    const std::string* text = value ? value->AsString() : nullptr;
    if (!text) {
        Reject("summaryData[" + std::to_string(index) + "] has no text \"" + std::string(name) +
               "\"");
    }
    return *text;
}

using PairViews = std::vector<std::pair<std::string_view, std::string_view>>;

/// Adds one summary element to the tables; `pairs` is scratch space reused across elements.
void AddElement(FlightDataMap& tables, const JsonValue& value, std::size_t index,
                PairViews& pairs) {
    const JsonDictionary* element = value.AsDictionary();
    if (!element)
        Reject("summaryData[" + std::to_string(index) + "] is not an object");
    const std::string& tableName = ElementText(*element, "dataType", index);
    const std::string& rowText = ElementText(*element, "dataValue", index);

    // The vector is emptied but keeps its capacity, which spares an allocation per element. Its
    // old views belong to the previous element and must not be mixed with this one's.
    pairs.clear();
    std::string error;
    const bool ok = FlightRowText::ForEachPair(
        rowText,
        [&pairs](std::string_view name, std::string_view text) { pairs.emplace_back(name, text); },
        &error);
    if (!ok)
        Reject("summaryData[" + std::to_string(index) + "] (" + tableName + "): " + error);

    FlightTableData* table = nullptr;
    if (const auto* existing = tables.Find(tableName)) {
        table = existing->get();
    } else {
        // Only the row that opens a table chooses the key column. If "pk_id=a;x=1;" comes first, a
        // later "pk_no=b;x=2;" in the same table keeps pk_no as an ordinary column and has an
        // empty row key.
        std::string key;
        for (const auto& [name, text] : pairs) {
            if (name.starts_with(FlightServerResponseParser::PRIMARY_KEY_PREFIX)) {
                key = std::string(name);
                break;
            }
        }
        if (key.empty()) {
            QoDebug::LogError(FlightServerResponseParser::TAG, "Primary key not found " + rowText);
            return;
        }
        table = &tables.Add(tableName, std::move(key));
    }

    FlightRowData row;
    for (const auto& [name, text] : pairs) {
        if (name == table->PrimaryKeyName()) {
            row.SetKey(std::string(text));
        } else {
            // A name repeated within one row keeps its first position but takes the last value,
            // since SetColumn replaces in place.
            row.SetColumn(name, text);
        }
    }
    table->AddRow(std::move(row));
}

}  // namespace

FlightDataMap FlightServerResponseParser::ParseFlight(std::string_view response) {
    std::int32_t flightNumber = 0;
    std::string lastUpdateHash;
    return ParseFlight(response, flightNumber, lastUpdateHash);
}

FlightDataMap FlightServerResponseParser::ParseFlight(std::string_view response,
                                                      std::int32_t& flightNumber,
                                                      std::string& lastUpdateHash) {
    const std::optional<JsonDictionary> payload = ResultParser::ParseDictionary(response);
    if (!payload)
        Reject("the reply's \"result\" is not an object");
    const std::int32_t number = ReadFlightNumber(*payload);
    std::string hash = ReadLastUpdateHash(*payload);
    const JsonValue* summary = payload->Find("summaryData");
    const JsonList* elements = summary ? summary->AsList() : nullptr;
    if (!elements)
        Reject("the reply has no \"summaryData\" array");

    FlightDataMap tables;
    PairViews pairs;
    for (std::size_t i = 0; i < elements->size(); ++i) {
        AddElement(tables, (*elements)[i], i, pairs);
    }
    // The output parameters are written only after every element has been accepted, so a throw
    // leaves the caller's variables as they were.
    flightNumber = number;
    lastUpdateHash = std::move(hash);
    return tables;
}

std::string FlightServerResponseParser::FindPrimaryKey(std::string_view rowData) {
    std::string key;
    FlightRowText::ForEachPair(
        rowData,
        [&key](std::string_view name, std::string_view) {
            // The emptiness test makes the first match win, as the callback cannot stop the walk.
            // A faulty pair further on ends the walk, but a key found before it is still returned.
            if (key.empty() && name.starts_with(PRIMARY_KEY_PREFIX))
                key = std::string(name);
        },
        nullptr);
    return key;
}

}  // namespace tovrin
