#pragma once
// Renderer: draws the current Engine's scene to a RenderTarget. A frame is
//   1. every enabled camera of CameraRegistry::AllCameras(), in ascending depth: the first one
//      clears the target with its background colour (later ones draw over it); each draws
//      the enabled sprite renderers on layers in its culling mask, sorted by sorting layer,
//      sorting order, then farther z first, then enable order, from its position with its
//      orthographic size over the whole target;
//   2. the UI canvases in screen space, by ascending sort order (see UiRenderer).
// With no camera the target is cleared to black. Nothing here needs a display when the
// target is an OffscreenTarget.
//
//   auto target = engine::OffscreenTarget::Create();       // or engine::Window::Open(...)
//   engine::Renderer renderer(*target);
//   renderer.AttachTo(engine);   // draws and presents in every frame's Render stage
//   ...
//   target->SaveScreenshotPNG("shot.png");

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class RenderTarget;
class SpriteRenderer;
class UiRenderer;

/// What the last frame drew.
struct RenderStats {
    int cameras = 0;
    int spritesDrawn = 0;
    /// Enabled sprites a camera skipped: outside its view, or on a layer it does not see.
    int spritesSkipped = 0;
    int uiGraphicsDrawn = 0;
    int drawCalls = 0;
    /// Scaled or tinted copies kept for the software renderer after the frame.
    int preparedCopies = 0;
};

class Renderer {
  public:
    explicit Renderer(RenderTarget& target);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws one frame (does not present).
    void Render();
    /// Runs Render() and the target's Present() in `engine`'s Render stage until Detach or
    /// destruction.
    void AttachTo(Engine& engine);
    void Detach();

    RenderTarget& target() const { return *target_; }
    TextureCache& textures() { return textures_; }
    const RenderStats& stats() const { return stats_; }

  private:
    void DrawCamera(Camera& camera, const std::vector<SpriteRenderer*>& sprites);
    void DrawSprite(const SpriteRenderer& sprite, Vector2 cameraMin, float pixelsPerUnit);

    RenderTarget* target_;
    TextureCache textures_;
    GeometryBatch batch_;
    std::unique_ptr<UiRenderer> ui_;
    std::vector<MeshPiece> pieces_;
    RenderStats stats_;
    Subscription renderHook_;
};

}  // namespace engine
