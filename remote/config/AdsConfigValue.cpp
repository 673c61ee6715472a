/*
 * Reads ad switches as bool flight values through EagerConfigSystem, passing the caller's default
 * along.
 */
#include "remote/config/AdsConfigValue.h"

#include "remote/config/EagerConfigSystem.h"

namespace tovrin {

bool AdsConfigValue::IsEnabled(std::string_view key, bool defaultValue) {
    return EagerConfigSystem::GetFlightValue<bool>(TABLE_NAME, key, COLUMN_NAME, defaultValue);
}

}  // namespace tovrin
