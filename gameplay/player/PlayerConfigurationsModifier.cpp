#include "gameplay/player/PlayerConfigurationsModifier.h"

#include "engine/storage/JsonUtility.h"
#include "gameplay/player/PlayerMovement.h"
#include "progress/SaveGameSystem.h"

namespace tovrin {

// The records' stored form: field names as keys; missing fields keep their defaults.
void to_json(engine::JsonRecord& json, const PlayerPhysicsConfiguration& value) {
    json["Drag"] = value.Drag;
    json["GravityScale"] = value.GravityScale;
    json["FreezeRotation"] = value.FreezeRotation;
    json["IsBouncy"] = value.IsBouncy;
}

void from_json(const engine::JsonRecord& json, PlayerPhysicsConfiguration& value) {
    value.Drag = json.value("Drag", value.Drag);
    value.GravityScale = json.value("GravityScale", value.GravityScale);
    value.FreezeRotation = json.value("FreezeRotation", value.FreezeRotation);
    value.IsBouncy = json.value("IsBouncy", value.IsBouncy);
}

void to_json(engine::JsonRecord& json, const PlayerMovementConfiguration& value) {
    json["MovementSpeed"] = value.MovementSpeed;
    json["FlapMovementSpeed"] = value.FlapMovementSpeed;
    json["LaunchForce"] = value.LaunchForce;
    json["FlapForce"] = value.FlapForce;
    json["Torque"] = value.Torque;
    json["GlidingVelocityX"] = value.GlidingVelocityX;
    json["GlidingVelocityY"] = value.GlidingVelocityY;
    json["UsedFlapMethod"] = static_cast<int>(value.UsedFlapMethod);
}

void from_json(const engine::JsonRecord& json, PlayerMovementConfiguration& value) {
    value.MovementSpeed = json.value("MovementSpeed", value.MovementSpeed);
    value.FlapMovementSpeed = json.value("FlapMovementSpeed", value.FlapMovementSpeed);
    value.LaunchForce = json.value("LaunchForce", value.LaunchForce);
    value.FlapForce = json.value("FlapForce", value.FlapForce);
    value.Torque = json.value("Torque", value.Torque);
    value.GlidingVelocityX = json.value("GlidingVelocityX", value.GlidingVelocityX);
    value.GlidingVelocityY = json.value("GlidingVelocityY", value.GlidingVelocityY);
    const int method = json.value("UsedFlapMethod", static_cast<int>(value.UsedFlapMethod));
    if (method >= 0 && method <= 2)
        value.UsedFlapMethod = static_cast<PlayerMovementConfiguration::FlapMethod>(method);
}

void PlayerConfigurationsModifier::LoadOnce() {
    if (loaded_)
        return;
    loaded_ = true;
    physics_ = SaveGameSystem::ReadValue(PHYSICS_KEY, PlayerPhysicsConfiguration{});
    movement_ = SaveGameSystem::ReadValue(MOVEMENT_KEY, PlayerMovementConfiguration{});
}

PlayerPhysicsConfiguration& PlayerConfigurationsModifier::PhysicsConfiguration() {
    LoadOnce();
    return physics_;
}

PlayerMovementConfiguration& PlayerConfigurationsModifier::MovementConfiguration() {
    LoadOnce();
    return movement_;
}

void PlayerConfigurationsModifier::ApplyChanges() {
    PlayerMovement* movement = GetComponent<PlayerMovement>();
    if (!movement)
        return;
    movement->SetDrag(PhysicsConfiguration().Drag);
    movement->SetGravityScale(PhysicsConfiguration().GravityScale);
    movement->MovementConfiguration = MovementConfiguration();
}

bool PlayerConfigurationsModifier::Save() {
    const bool physicsSaved = SaveGameSystem::WriteValue(PHYSICS_KEY, PhysicsConfiguration());
    const bool movementSaved = SaveGameSystem::WriteValue(MOVEMENT_KEY, MovementConfiguration());
    return physicsSaved && movementSaved;
}

}  // namespace tovrin
