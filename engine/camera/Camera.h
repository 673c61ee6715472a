#pragma once
// Camera: an orthographic view of the world from its object's position, for the renderer.
// It sees the layers in its culling mask; cameras draw in ascending `depth` (ties: creation
// order). The view is 2 * orthographicSize high and aspect times that wide.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

struct CameraDef {
    /// Half the view's height in world units.
    float orthographicSize = 5.0f;
    /// Bit per layer (1 << layer); -1: every layer.
    std::int32_t cullingMask = -1;
    /// Drawing order: higher draws later (on top).
    float depth = 0.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    /// Width over height; 0: the screen's.
    float aspect = 0.0f;
};

class Camera final : public Component {
  public:
    explicit Camera(const CameraDef& def = {}) : def_(def) {}

    float orthographicSize() const { return def_.orthographicSize; }
    /// Values of 0 and below are ignored.
    void SetOrthographicSize(float size);
    std::int32_t cullingMask() const { return def_.cullingMask; }
    void SetCullingMask(std::int32_t mask) { def_.cullingMask = mask; }
    /// Whether objects on `layer` (0..31) are drawn by this camera.
    bool SeesLayer(int layer) const;
    float depth() const { return def_.depth; }
    void SetDepth(float depth) { def_.depth = depth; }
    Color backgroundColor() const { return def_.backgroundColor; }
    void SetBackgroundColor(Color color) { def_.backgroundColor = color; }
    /// The set aspect, else Screen::width() / Screen::height().
    float aspect() const;
    /// 0 returns to the screen's aspect.
    void SetAspect(float aspect) { def_.aspect = aspect > 0.0f ? aspect : 0.0f; }

    /// Half the view's width and height in world units.
    Vector2 halfExtents() const;
    /// The world rectangle in view.
    Bounds viewBounds() const;
    /// World point <-> viewport (0..1 from the bottom-left corner of the view).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// World point <-> screen pixels (origin bottom-left, Screen's size).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    /// The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

  private:
    CameraDef def_;
};

}  // namespace engine
