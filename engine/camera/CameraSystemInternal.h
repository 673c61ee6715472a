#pragma once
// Internal: the per-Engine camera bookkeeping behind CameraRegistry (an Engine extension):
// enabled cameras, cameras by id, and the virtual cameras it advances in PostLateUpdate.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Camera;
class Engine;
class VirtualCamera;

namespace detail {

class CameraSystem {
  public:
    explicit CameraSystem(Engine& engine);
    ~CameraSystem();
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    /// The current Engine's system, or nullptr without an Engine.
    static CameraSystem* Current();
    /// The current Engine's system if it was made already (teardown paths), else nullptr.
    static CameraSystem* Existing();

    std::vector<Camera*> cameras;  ///< enabled, creation order
    std::map<std::string, Ref<Camera>, std::less<>> byId;
    std::vector<VirtualCamera*> virtualCameras;  ///< enabled, creation order

  private:
    void Update();

    Engine* engine_;
};

}  // namespace detail
}  // namespace engine
