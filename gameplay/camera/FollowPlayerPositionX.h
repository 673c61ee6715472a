#pragma once
// FollowPlayerPositionX: keeps its object's world x on the player's (the parallax cameras),
// after all per-frame updates.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class FollowPlayerPositionX : public BehaviorBase {
  public:
    engine::Ref<engine::GameObject> Player;

    void SetPlayer(engine::GameObject* player) { Player = player; }

    void LateUpdate() override;
};

}  // namespace tovrin
