#pragma once
// FlightRowData: one row of a Flight table: its key (the value of the table's key column)
// and its other columns, name to value text, in the order the row gave them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/QoDebug.h"
#include "remote/FlightValueConverter.h"

namespace tovrin {

class FlightRowData {
  public:
    using Column = std::pair<std::string, std::string>;
    static constexpr const char* TAG = "Flight";

    FlightRowData() = default;
    explicit FlightRowData(std::string key) : key_(std::move(key)) {}

    /// The row's primary-key value.
    const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }
    /// Column name to value text, in row order.
    const std::vector<Column>& Data() const { return data_; }

    /// The value text of a column, or nullptr.
    const std::string* FindValue(std::string_view column) const {
        for (const Column& c : data_) {
            if (c.first == column)
                return &c.second;
        }
        return nullptr;
    }
    /// Sets a column: replaces the value of an existing one in place, or appends it.
    void SetColumn(std::string_view column, std::string_view value);
    /// Replaces the value of an existing column; false when there is none.
    bool ReplaceValue(std::string_view column, std::string_view value);

    /// The column's value as T, or `defaultValue` when the column is missing (warning
    /// "Column {key}.{column} doesn't exist") or does not convert (error "Get flight value
    /// error: key = ..., column = ..., error = ...").
    template <class T>
    T GetValue(std::string_view column, T defaultValue) const {
        static_assert(kIsFlightValueType<T>, "Flight values are bool, int, float or string");
        const std::string* text = FindValue(column);
        if (!text) {
            QoDebug::LogWarningFormat(TAG, "Column {0}.{1} doesn't exist", {key_, column});
            return defaultValue;
        }
        T value{};
        std::string error;
        if (!FlightValueConverter::Convert(*text, value, error)) {
            QoDebug::LogErrorFormat(TAG,
                                    "Get flight value error: key = {0}, column = {1}, error = {2}",
                                    {key_, column, error});
            return defaultValue;
        }
        return value;
    }
    std::string GetValue(std::string_view column, const char* defaultValue) const {
        return GetValue<std::string>(column, defaultValue ? defaultValue : "");
    }

    bool operator==(const FlightRowData&) const = default;

  private:
    std::string key_;
    std::vector<Column> data_;
};

}  // namespace tovrin
