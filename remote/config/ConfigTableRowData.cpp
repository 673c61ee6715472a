/*
 * Builds the aliasing pointer: it addresses the row but counts as an owner of the whole table.
 */
#include "remote/config/ConfigTableRowData.h"

#include <utility>

namespace tovrin {

ConfigTableRowData::ConfigTableRowData(std::shared_ptr<const FlightTableData> table,
                                       const FlightRowData* row)
    : RowData_(row ? std::shared_ptr<const FlightRowData>(std::move(table), row) : nullptr) {}

}  // namespace tovrin
