#include "gameplay/player/PlayerConfigHandler.h"

#include <optional>

#include "gameplay/environment/EntityIdentity.h"
#include "gameplay/player/PlayerMovement.h"
#include "remote/config/EagerConfigSystem.h"
#include "remote/config/PlayerConfigValue.h"

namespace tovrin {

void PlayerConfigHandler::ApplyConfig() {
    if (!EagerConfigSystem::Current())
        return;
    PlayerMovement* movement = GetComponent<PlayerMovement>();
    const EntityIdentity* identity = GetComponent<EntityIdentity>();
    if (!movement || !identity)
        return;
    std::optional<ConfigTableData> table =
        EagerConfigSystem::GetFlightTableData(PlayerConfigKeys::TABLE_NAME);
    // A flight without the table keeps the scene's tuning: its empty row would set every
    // force, speed and the gravity to 0 and leave the bird unable to fly.
    if (!table || !table->HasTable())
        return;
    std::optional<ConfigTableRowData> row = table->GetRowData(identity->EntityID);
    if (!row)
        return;
    Apply(*row, *movement);
}

void PlayerConfigHandler::Apply(const ConfigTableRowData& row, PlayerMovement& movement) {
    PlayerMovementConfiguration& motion = movement.MovementConfiguration;
    PlayerPhysicsConfiguration& physics = movement.PhysicsConfiguration;
    motion.MovementSpeed = row.GetValue<float>(PlayerConfigKeys::MOVEMENT_SPEED, 0.0f);
    motion.LaunchForce = row.GetValue<float>(PlayerConfigKeys::LAUNCH_FORCE, 0.0f);
    motion.FlapForce = row.GetValue<float>(PlayerConfigKeys::FLAP_FORCE, 0.0f);
    motion.GlidingVelocityX = row.GetValue<float>(PlayerConfigKeys::GLIDE_VELOCITY_X, 0.0f);
    motion.GlidingVelocityY = row.GetValue<float>(PlayerConfigKeys::GLIDE_VELOCITY_Y, 0.0f);
    physics.GravityScale = row.GetValue<float>(PlayerConfigKeys::GRAVITY_SCALE, 0.0f);
    movement.SetGravityScale(physics.GravityScale);
    physics.Drag = row.GetValue<float>(PlayerConfigKeys::DRAG, 0.0f);
    physics.IsBouncy = row.GetValue<bool>(PlayerConfigKeys::IS_BOUNCY, false);
}

}  // namespace tovrin
