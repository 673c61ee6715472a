#include "gameplay/platforms/SetPlatformIndex.h"

#include <string>

#include "engine/core/GameObject.h"
#include "gameplay/environment/EntityIdentity.h"
#include "gameplay/platforms/PlatformLandedState.h"

namespace tovrin {

void SetPlatformIndex::Start() {
    if (EntityIdentity* identity = GetComponent<EntityIdentity>())
        identity->SetCustomData<std::int32_t>(PlatformCustomDataKey::INDEX, Index);
}

}  // namespace tovrin
