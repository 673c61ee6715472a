#pragma once
// LandFx: the one landing-dust instance of a game, built from its template on first use.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "gameplay/platforms/LandFxController.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

class LandFx {
  public:
    /// The dust template; its root carries a LandFxController.
    engine::Template FxPrefab;
    /// The instance, made on first use (and again if the scene that held it went away).
    engine::Ref<LandFxController> Fx;

    /// Plays "Normal" for Landed, "Perfect" for Perfect and "Revive" for Revive at `position`.
    void Play(engine::Vector3 position, PlatformVisualEffectType visualEffectType);

  private:
    LandFxController* Instance();
};

}  // namespace tovrin
