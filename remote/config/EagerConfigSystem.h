#pragma once
// EagerConfigSystem: static access to the current ConfigSystem (the one registered in the
// singleton map). Every lookup answers with the caller's default when there is none, so the
// game runs on its built-in values without any configuration in the scene.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "remote/config/ConfigSystem.h"
#include "remote/config/ConfigTableData.h"

namespace tovrin {

class EagerConfigSystem {
  public:
    EagerConfigSystem() = delete;

    /// The registered ConfigSystem, or nullptr.
    static ConfigSystem* Current();

    /// `defaultValue` without a current system, else its lookup (see ConfigSystem).
    template <class T>
    static T GetFlightValue(std::string_view tableName, std::string_view key,
                            std::string_view column, T defaultValue) {
        const ConfigSystem* current = Current();
        return current ? current->GetFlightValue<T>(tableName, key, column, std::move(defaultValue))
                       : defaultValue;
    }
    static std::string GetFlightValue(std::string_view tableName, std::string_view key,
                                      std::string_view column, const char* defaultValue) {
        return GetFlightValue<std::string>(tableName, key, column,
                                           defaultValue ? defaultValue : "");
    }

    /// Nothing without a current system; otherwise a wrapper of the table (absent when the
    /// flight has no such table).
    static std::optional<ConfigTableData> GetFlightTableData(std::string_view tableName);

    /// Adds to / removes from the current system's Updated; nothing without a current system.
    static void RegisterUpdatedCallback(const ConfigSystem::UpdatedCallback& callback);
    static void UnregisterUpdatedCallback(const ConfigSystem::UpdatedCallback& callback);
};

}  // namespace tovrin
