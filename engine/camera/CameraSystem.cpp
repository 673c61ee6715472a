/*
 * Owns the camera lists of one Engine and advances its virtual cameras after the frame's late
 * updates. Current() goes through the Engine's extension, while Existing() reads a global pointer
 * set by the constructor and creates nothing.
 */
#include "engine/camera/CameraSystemInternal.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {
CameraSystem* g_existing = nullptr;  // the one live Engine's system
}

CameraSystem::CameraSystem(Engine& engine) : engine_(&engine) {
    g_existing = this;
    engine.AddFrameHook(FrameStage::PostLateUpdate, [this] { Update(); });
}

CameraSystem::~CameraSystem() {
    // A newer system may have taken the pointer over already; that one must stay.
    if (g_existing == this)
        g_existing = nullptr;
}

CameraSystem* CameraSystem::Existing() {
    // The engine check keeps one Engine's system from being handed out while another is current.
    return g_existing && g_existing->engine_ == Engine::CurrentOrNull() ? g_existing : nullptr;
}

CameraSystem* CameraSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->Extension<CameraSystem>() : nullptr;
}

void CameraSystem::Update() {
    // Iterates over weak references in a copy, so the list may change during the loop. Cameras
    // added meanwhile wait for the next frame.
    std::vector<Ref<VirtualCamera>> snapshot(virtualCameras.begin(), virtualCameras.end());
    const float delta = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    for (auto& ref : snapshot) {
        VirtualCamera* camera = ref.Get();
        // Skips a camera that was destroyed or disabled since the copy was made.
        if (camera &&
            std::find(virtualCameras.begin(), virtualCameras.end(), camera) != virtualCameras.end())
            camera->Advance(delta, unscaled);
    }
}

}  // namespace engine::detail
