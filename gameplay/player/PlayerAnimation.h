#pragma once
// PlayerAnimation: forwards the bird's animations to its current skin. A bouncy landing also
// hops the skin's parent transform once on the spot (PlayerBouncePower high, over
// PlayerBounceDuration, in-out-sine easing).

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "progress/skins/PlayerSkin.h"

namespace tovrin {

class PlayerAnimation {
  public:
    engine::Ref<PlayerSkin> Skin;

    void Flap();
    void Die(engine::Vector3 deathFxPosition);
    void Land(bool bounce);

  private:
    PlayerSkinAnimator* CurrentSkin() const;
    void PlayBounce(PlayerSkin& skin);
};

}  // namespace tovrin
