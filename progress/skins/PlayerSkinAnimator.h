#pragma once
// PlayerSkinAnimator: the animation front of one skin object. Land, Flap and Die fire the
// triggers of the same names on the skin's animator; Die also plays the death effect, built
// from DeathFxPrefab_ on the first death and reused afterwards.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class PlayerSkinAnimator : public BehaviorBase {
  public:
    static constexpr std::string_view LAND_TRIGGER = "Land";
    static constexpr std::string_view FLAP_TRIGGER = "Flap";
    static constexpr std::string_view DIE_TRIGGER = "Die";

    static int LandTriggerId() { return engine::Animator::StringToHash(LAND_TRIGGER); }
    static int FlapTriggerId() { return engine::Animator::StringToHash(FLAP_TRIGGER); }
    static int DieTriggerId() { return engine::Animator::StringToHash(DIE_TRIGGER); }

    /// The animator on the same object (found on first use when unset).
    engine::Animator* Animator();
    /// The death effect, or nullptr before the first death.
    engine::GameObject* DeathFx() const { return DeathFx_.Get(); }

    void Land();
    void Flap();
    void Die(engine::Vector3 deathPosition);

    void OnDestroy() override;

    engine::Ref<engine::Animator> Animator_;
    engine::Template DeathFxPrefab_;

  private:
    void Fire(int triggerId);
    void PlayDeathFx(engine::Vector3 position);

    engine::Ref<engine::GameObject> DeathFx_;
};

}  // namespace tovrin
