#include "gameplay/level/PlatformRandomValueManager.h"

#include "engine/device/Random.h"

namespace tovrin {

float PlatformRandomValueManager::RandomYPosition() const {
    if (MaxRandomYPosition > MinRandomYPosition)
        return engine::Random::Range(MinRandomYPosition, MaxRandomYPosition);
    return 0.0f;
}

float PlatformRandomValueManager::RandomXScale() const {
    if (MaxRandomXScale > MinRandomXScale)
        return engine::Random::Range(MinRandomXScale, MaxRandomXScale);
    return 1.0f;
}

Pool* PlatformRandomValueManager::GetRandomPoolFromList(
    const std::vector<engine::Ref<Pool>>& list) {
    if (list.empty())
        return nullptr;
    const int chosen = engine::Random::Range(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(chosen)].Get();
}

}  // namespace tovrin
