#pragma once
// The game's view of one Flight row. A row read from a table that does not exist is
// "absent": every value then reads as the caller's default, and PrimaryKey() is empty.
// The wrapper shares ownership of its table, so it stays valid after a download has
// replaced the loaded tables (it then still reads the flight it came from).

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "remote/FlightRowData.h"
#include "remote/FlightTableData.h"

namespace tovrin {

class ConfigTableRowData {
  public:
    /// An absent row.
    ConfigTableRowData() = default;
    /// Row `row` of `table` (both may be null for an absent row).
    ConfigTableRowData(std::shared_ptr<const FlightTableData> table, const FlightRowData* row);

    /// The wrapped row, or nullptr when absent.
    const FlightRowData* RowData() const { return RowData_.get(); }
    bool HasRow() const { return RowData_ != nullptr; }

    /// The row's key, or the empty string when absent.
    std::string PrimaryKey() const { return RowData_ ? RowData_->Key() : std::string(); }

    /// The column's value as T (bool, int, float or string), or `defaultValue` when the row
    /// is absent, the column missing or its text does not convert (logged as the Flight
    /// row lookup logs it).
    template <class T>
    T GetValue(std::string_view column, T defaultValue) const {
        return RowData_ ? RowData_->GetValue<T>(column, std::move(defaultValue)) : defaultValue;
    }
    std::string GetValue(std::string_view column, const char* defaultValue) const {
        return GetValue<std::string>(column, defaultValue ? defaultValue : "");
    }

  private:
    /// Points into its table and keeps the table alive (an aliasing pointer).
    std::shared_ptr<const FlightRowData> RowData_;
};

}  // namespace tovrin
