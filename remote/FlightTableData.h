#pragma once
// FlightTableData: one Flight table: its name, the name of its key column and its rows by
// key, in the order the rows first appeared. A row added under an existing key replaces that
// row in its place.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "remote/FlightRowData.h"

namespace tovrin {

/// Hash for unordered maps keyed by std::string that accept std::string_view lookups.
struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

class FlightTableData {
  public:
    static constexpr const char* TAG = "Flight";

    FlightTableData() = default;
    FlightTableData(std::string tableName, std::string primaryKeyName)
        : tableName_(std::move(tableName)), primaryKeyName_(std::move(primaryKeyName)) {}

    const std::string& TableName() const { return tableName_; }
    /// The name of the key column (it begins with "pk_").
    const std::string& PrimaryKeyName() const { return primaryKeyName_; }
    /// The number of rows.
    std::size_t Count() const { return rows_.size(); }

    /// The row with this key, or nullptr.
    const FlightRowData* GetRowData(std::string_view key) const;
    /// Adds a row, or replaces the row with the same key in its place.
    void AddRow(FlightRowData row);

    /// The value of a row's column as T, or `defaultValue`: a missing row warns "Value
    /// {table}.{key} doesn't exist", a missing column "Column {key}.{column} doesn't exist",
    /// a value that does not convert logs "Get flight value error: tableName = ..., key =
    /// ..., column = ..., error = ...".
    template <class T>
    T GetValue(std::string_view key, std::string_view column, T defaultValue) const {
        static_assert(kIsFlightValueType<T>, "Flight values are bool, int, float or string");
        const FlightRowData* row = GetRowData(key);
        if (!row) {
            QoDebug::LogWarningFormat(TAG, "Value {0}.{1} doesn't exist", {tableName_, key});
            return defaultValue;
        }
        const std::string* text = row->FindValue(column);
        if (!text) {
            QoDebug::LogWarningFormat(TAG, "Column {0}.{1} doesn't exist", {key, column});
            return defaultValue;
        }
        T value{};
        std::string error;
        if (!FlightValueConverter::Convert(*text, value, error)) {
            QoDebug::LogErrorFormat(
                TAG,
                "Get flight value error: tableName = {0}, key = {1}, column = {2}, error = {3}",
                {tableName_, key, column, error});
            return defaultValue;
        }
        return value;
    }
    std::string GetValue(std::string_view key, std::string_view column,
                         const char* defaultValue) const {
        return GetValue<std::string>(key, column, defaultValue ? defaultValue : "");
    }

    /// Changes an existing value in memory; only inside the editor (elsewhere it does nothing).
    /// Never adds rows or columns: a missing row or column is logged at error level.
    void SetValue(std::string_view key, std::string_view column, std::string_view value);

    /// Rows in table order.
    std::vector<FlightRowData>::const_iterator begin() const { return rows_.begin(); }
    std::vector<FlightRowData>::const_iterator end() const { return rows_.end(); }
    const std::vector<FlightRowData>& Rows() const { return rows_; }

  private:
    std::string tableName_;
    std::string primaryKeyName_;
    std::vector<FlightRowData> rows_;
    std::unordered_map<std::string, std::size_t, TransparentStringHash, std::equal_to<>> index_;
};

/// The loaded Flight tables by name, in the order the tables were created. Tables are shared
/// so that a table handed out stays valid after a download replaces the set.
class FlightDataMap {
  public:
    using TablePointer = std::shared_ptr<FlightTableData>;

    /// The table, or nullptr.
    const TablePointer* Find(std::string_view tableName) const;
    /// Adds a new table (the caller has checked the name is free) and returns it.
    FlightTableData& Add(std::string tableName, std::string primaryKeyName);

    std::size_t size() const { return tables_.size(); }
    bool empty() const { return tables_.empty(); }
    std::vector<TablePointer>::const_iterator begin() const { return tables_.begin(); }
    std::vector<TablePointer>::const_iterator end() const { return tables_.end(); }

  private:
    std::vector<TablePointer> tables_;
    std::unordered_map<std::string, std::size_t, TransparentStringHash, std::equal_to<>> index_;
};

}  // namespace tovrin
