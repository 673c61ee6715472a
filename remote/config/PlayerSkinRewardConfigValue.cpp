/*
 * Maps a reward to a character through one text lookup whose empty default doubles as the marker
 * for "not found".
 */
#include "remote/config/PlayerSkinRewardConfigValue.h"

#include "remote/config/EagerConfigSystem.h"

namespace tovrin {

std::optional<std::string> PlayerSkinRewardConfigValue::GetPlayerID(std::string_view rewardID) {
    std::string characterID =
        EagerConfigSystem::GetFlightValue<std::string>(TABLE_NAME, rewardID, COLUMN_NAME, "");
    if (characterID.empty())
        return std::nullopt;
    return characterID;
}

}  // namespace tovrin
