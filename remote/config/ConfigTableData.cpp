/*
 * Turns row pointers of the wrapped table into row wrappers that each hold a share of the table,
 * so a row outlives the ConfigTableData it came from.
 */
#include "remote/config/ConfigTableData.h"

namespace tovrin {

std::optional<ConfigTableRowData> ConfigTableData::GetRowData(std::string_view key) const {
    if (!TableData_)
        return ConfigTableRowData();
    const FlightRowData* row = TableData_->GetRowData(key);
    if (!row)
        return std::nullopt;
    // The raw pointer only borrows from the table, so the owning pointer travels with it.
    return ConfigTableRowData(TableData_, row);
}

std::vector<std::optional<ConfigTableRowData>> ConfigTableData::Rows() const {
    std::vector<std::optional<ConfigTableRowData>> rows;
    if (!TableData_) {
        rows.emplace_back(std::nullopt);
        return rows;
    }
    rows.reserve(TableData_->Count());
    for (const FlightRowData& row : *TableData_)
        rows.emplace_back(ConfigTableRowData(TableData_, &row));
    return rows;
}

}  // namespace tovrin
