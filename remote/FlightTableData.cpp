/*
 * Each table keeps its rows in a vector, in order of first appearance, and a hash index from key
 * to vector position. Lookups go through the index, and since rows are appended or overwritten but
 * not erased or moved, a stored position stays right. The set of tables pairs a vector and an
 * index in the same way.
 */
#include "remote/FlightTableData.h"

#include "frame/EnvironmentVariables.h"

namespace tovrin {

const FlightRowData* FlightTableData::GetRowData(std::string_view key) const {
    const auto it = index_.find(key);
    // The pointer leads into the vector, so an AddRow that appends can invalidate it.
    return it == index_.end() ? nullptr : &rows_[it->second];
}

void FlightTableData::AddRow(FlightRowData row) {
    const auto it = index_.find(std::string_view(row.Key()));
    if (it != index_.end()) {
        rows_[it->second] = std::move(row);
        return;
    }
    // The size before the append is the new row's position, and the key must be read before the
    // row is moved from.
    index_.emplace(row.Key(), rows_.size());
    rows_.push_back(std::move(row));
}

void FlightTableData::SetValue(std::string_view key, std::string_view column,
                               std::string_view value) {
    if (!EnvironmentVariables::Runtime().isEditor)
        return;
    const auto it = index_.find(key);
    if (it == index_.end()) {
        QoDebug::LogErrorFormat(TAG, "Value {0}.{1} doesn't exist", {tableName_, key});
        return;
    }
    if (!rows_[it->second].ReplaceValue(column, value)) {
        QoDebug::LogErrorFormat(TAG, "Column {0}.{1} doesn't exist", {key, column});
    }
}

const FlightDataMap::TablePointer* FlightDataMap::Find(std::string_view tableName) const {
    const auto it = index_.find(tableName);
    return it == index_.end() ? nullptr : &tables_[it->second];
}

FlightTableData& FlightDataMap::Add(std::string tableName, std::string primaryKeyName) {
    // The index copies the name first, because the next statement moves it away.
    index_.emplace(tableName, tables_.size());
    tables_.push_back(
        std::make_shared<FlightTableData>(std::move(tableName), std::move(primaryKeyName)));
    return *tables_.back();
}

}  // namespace tovrin
