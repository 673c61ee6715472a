/*
 * Fetches the registered ConfigSystem anew on each call and forwards to it, keeping no pointer
 * between calls.
 */
#include "remote/config/EagerConfigSystem.h"

#include "frame/Singleton.h"

namespace tovrin {

ConfigSystem* EagerConfigSystem::Current() {
    return Singleton::GetInstance<ConfigSystem>();
}

std::optional<ConfigTableData> EagerConfigSystem::GetFlightTableData(std::string_view tableName) {
    const ConfigSystem* current = Current();
    if (!current)
        return std::nullopt;
    // Engaged even around a null table, so callers can tell a missing system from a missing table.
    return ConfigTableData(current->GetFlightTableData(tableName));
}

// Without a system the callback is dropped, not queued for a later one.
void EagerConfigSystem::RegisterUpdatedCallback(const ConfigSystem::UpdatedCallback& callback) {
    if (ConfigSystem* current = Current())
        current->AddUpdatedListener(callback);
}

void EagerConfigSystem::UnregisterUpdatedCallback(const ConfigSystem::UpdatedCallback& callback) {
    if (ConfigSystem* current = Current())
        current->RemoveUpdatedListener(callback);
}

}  // namespace tovrin
