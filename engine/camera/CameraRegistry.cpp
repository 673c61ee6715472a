/*
 * Static access to the CameraSystem of the current Engine. Ids and drawing order come from
 * separate places: Add and Remove manage the weak id map, while AllCameras reads the list that
 * cameras join when enabled. A camera can therefore have an id while disabled, or be listed
 * without one.
 */
#include "engine/camera/CameraRegistry.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystemInternal.h"
#include "engine/core/Log.h"

namespace engine {

using detail::CameraSystem;

bool CameraRegistry::Add(std::string_view id, Camera& camera) {
    auto* system = CameraSystem::Current();
    if (!system)
        return false;
    auto it = system->byId.find(id);
    // Registering the same camera again is fine, and an entry whose camera is gone is simply
    // overwritten below.
    if (it != system->byId.end() && it->second && it->second.Get() != &camera) {
        Log::Error("Camera> the camera id '" + std::string(id) + "' is taken");
        return false;
    }
    system->byId[std::string(id)] = Ref<Camera>(camera);
    return true;
}

void CameraRegistry::Remove(std::string_view id) {
    if (auto* system = CameraSystem::Existing()) {
        auto it = system->byId.find(id);
        if (it != system->byId.end())
            system->byId.erase(it);
    }
}

Camera* CameraRegistry::Get(std::string_view id) {
    auto* system = CameraSystem::Existing();
    if (!system)
        return nullptr;
    auto it = system->byId.find(id);
    return it == system->byId.end() ? nullptr : it->second.Get();
}

std::vector<std::string> CameraRegistry::ids() {
    std::vector<std::string> result;
    if (auto* system = CameraSystem::Existing()) {
        for (const auto& [id, camera] : system->byId) {
            // Entries of destroyed cameras stay in the map until removed or reused, so they are
            // skipped here.
            if (camera)
                result.push_back(id);
        }
    }
    return result;
}

std::vector<Camera*> CameraRegistry::AllCameras() {
    auto* system = CameraSystem::Existing();
    if (!system)
        return {};
    // Sorts a copy: the system's own list must keep its order, which settles ties and decides
    // which tagged camera Camera::main() finds first.
    std::vector<Camera*> cameras = system->cameras;
    // Stable, so equal depths keep list order: A, B, C with depths 1, 0, 1 come out as B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

}  // namespace engine
