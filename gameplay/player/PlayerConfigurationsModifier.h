#pragma once
// PlayerConfigurationsModifier: the debug panel's bird tuning. Its two records are read from the
// save store on first use ("DEBUG_PHYSX" and "DEBUG_MOV"; fresh defaults when nothing is
// stored), ApplyChanges hands them to the bird's movement beside it and Save stores them.

#include <string_view>

#include "frame/BehaviorBase.h"
#include "gameplay/player/PlayerMovementConfiguration.h"

namespace tovrin {

class PlayerConfigurationsModifier : public BehaviorBase {
  public:
    static constexpr std::string_view PHYSICS_KEY = "DEBUG_PHYSX";
    static constexpr std::string_view MOVEMENT_KEY = "DEBUG_MOV";

    PlayerPhysicsConfiguration& PhysicsConfiguration();
    PlayerMovementConfiguration& MovementConfiguration();

    /// Drag and gravity scale to the body; the movement record replaces the movement's.
    void ApplyChanges();
    /// Stores both records; false when either could not be written.
    bool Save();

  private:
    bool loaded_ = false;
    PlayerPhysicsConfiguration physics_{};
    PlayerMovementConfiguration movement_{};

    void LoadOnce();
};

}  // namespace tovrin
