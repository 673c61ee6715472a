/*
 * Both setters share one linear search by name, and SetColumn appends only when ReplaceValue found
 * nothing, so a name occurs at most once per row.
 */
#include "remote/FlightRowData.h"

namespace tovrin {

void FlightRowData::SetColumn(std::string_view column, std::string_view value) {
    if (!ReplaceValue(column, value))
        data_.emplace_back(std::string(column), std::string(value));
}

bool FlightRowData::ReplaceValue(std::string_view column, std::string_view value) {
    for (Column& c : data_) {
        if (c.first == column) {
            c.second = std::string(value);
            return true;
        }
    }
    return false;
}

}  // namespace tovrin
