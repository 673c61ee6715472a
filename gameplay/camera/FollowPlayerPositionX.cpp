#include "gameplay/camera/FollowPlayerPositionX.h"

namespace tovrin {

void FollowPlayerPositionX::LateUpdate() {
    const engine::GameObject* player = Player.Get();
    if (!player)
        return;
    engine::Vector3 position = transform().position();
    position.x = player->transform().position().x;
    transform().SetPosition(position);
}

}  // namespace tovrin
