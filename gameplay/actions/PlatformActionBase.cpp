/*
 * Judges a landing on the owner's platform, raises PlatformLandedEvent and returns the judgement
 * for derived actions to act on.
 */
#include "gameplay/actions/PlatformActionBase.h"

#include "gameplay/actions/GameplayLinksInternal.h"
#include "gameplay/platforms/PlatformLandedEvent.h"
#include "gameplay/platforms/PlatformLandingCalculator.h"

namespace tovrin {

void PlatformActionBase::InitImpl() {
    if (!Platform)
        Platform = OwnerComponent<tovrin::Platform>();
}

PlatformActionHandleResult PlatformActionBase::Handle(engine::GameObject* other) {
    tovrin::Platform* platform = Platform.Get();
    // These cases leave before the event, so listeners aren't told of them.
    if (!platform || platform->Index <= 0 || !other)
        return PlatformActionHandleResult::Failed();
    const PlatformLandedState state = PlatformLandingCalculator::Calculate(*platform, *other);
    // The landing is judged on `other`, but the tracked bird is the sender when there is one. A
    // failed landing is reported too.
    engine::GameObject* bird = GameplayLinks::TrackedPlayer();
    PlatformLandedEvent::NotifyObservers(bird ? bird : other, state, platform->SizeMark,
                                         platform->Index, platform->Type);
    return {state != PlatformLandedState::Failed, state};
}

}  // namespace tovrin
