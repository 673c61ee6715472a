#pragma once
// The game's view of one Flight table, as EagerConfigSystem::GetFlightTableData hands it
// out. The wrapped table is absent when the loaded flight has no table of that name; an
// absent table answers every row lookup with an absent row (whose values are the caller's
// defaults), while a present table answers an unknown key with nothing.
//
// The wrapper shares ownership of the table: it stays valid, and keeps reading the flight
// it came from, after a download has replaced the loaded tables. Ask again after
// ConfigSystem's Updated notification to read the new flight.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "remote/FlightTableData.h"
#include "remote/config/ConfigTableRowData.h"

namespace tovrin {

class ConfigTableData {
  public:
    /// A wrapper of an absent table.
    ConfigTableData() = default;
    explicit ConfigTableData(std::shared_ptr<const FlightTableData> table)
        : TableData_(std::move(table)) {}

    /// The wrapped table, or nullptr when absent.
    const FlightTableData* TableData() const { return TableData_.get(); }
    bool HasTable() const { return TableData_ != nullptr; }

    /// The number of rows; 0 when the table is absent.
    std::size_t Count() const { return TableData_ ? TableData_->Count() : 0; }

    /// The row with that key: an absent row when the table is absent, nothing when the table
    /// exists but has no such row.
    std::optional<ConfigTableRowData> GetRowData(std::string_view key) const;

    /// One entry per row in table order. An absent table yields exactly one empty entry;
    /// callers skip empty entries.
    std::vector<std::optional<ConfigTableRowData>> Rows() const;

  private:
    std::shared_ptr<const FlightTableData> TableData_;
};

}  // namespace tovrin
