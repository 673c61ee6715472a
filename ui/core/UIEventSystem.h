#pragma once
// UIEventSystem: the game's handle on the engine's UI event system, registered in the singleton
// map and kept over scene loads. UISetupDependencies, which every UI scene may carry, copies
// its template only while none is registered, so exactly one exists.

#include "engine/core/Template.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class UIEventSystem : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "QuenloGames.UI.UIEventSystem";

    /// A template of the object: a UIEventSystem registered in the singleton map, surviving
    /// scene loads.
    static engine::Template DefaultTemplate();

    /// Starts the engine's event system.
    void Awake() override;
};

class UISetupDependencies : public BehaviorBase {
  public:
    /// Copies EventSystemTemplate_ unless a UIEventSystem is registered already.
    void Awake() override;

    engine::Template EventSystemTemplate_ = UIEventSystem::DefaultTemplate();
};

}  // namespace tovrin
