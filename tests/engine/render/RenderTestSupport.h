#pragma once
// Shared pieces of the renderer tests: a fresh Engine, an offscreen 540 × 960 software target
// (no display needed) and helpers that place cameras and plain-colour sprites.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
/// Pixels print as (r,g,b,a) in failure messages.
inline std::ostream& operator<<(std::ostream& out, Rgba8 p) {
    return out << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace engine

namespace engine::test {

/// An opaque white test sprite, 10 × 10 pixels, 10 pixels per unit (1 × 1 world unit).
inline constexpr std::string_view kTestWhite = "test/white";

class RenderTest : public ::testing::Test {
  protected:
    RenderTest() {
        engine = std::make_unique<Engine>(Settings());
        SpriteLibrary::Global().Register({.id = std::string(kTestWhite),
                                          .width = 10,
                                          .height = 10,
                                          .pixelsPerUnit = 10,
                                          .paint = [](PixelBuffer& px) {
                                              px.Fill({255, 255, 255, 255});
                                          }});
        target = OffscreenTarget::Create();
        renderer = std::make_unique<Renderer>(*target);
    }
    ~RenderTest() override {
        renderer.reset();
        target.reset();
        engine.reset();
    }
    static EngineSettings Settings() {
        EngineSettings s;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        return s;
    }

    /// A camera of orthographic size 5 (96 pixels per unit on the 960-pixel-high target).
    static Camera& MakeCamera(std::string_view name, CameraDef def = {.orthographicSize = 5}) {
        return GameObject::Create(name).AddComponent<Camera>(def);
    }
    /// A `size`-unit square of one colour at `position`, on `layer`.
    static SpriteRenderer& MakeSquare(std::string_view name, Color color, Vector3 position,
                                      float size = 2.0f, int layer = 0) {
        GameObject& object = GameObject::Create(
            GameObjectDef{.name = std::string(name), .layer = layer, .localPosition = position});
        return object.AddComponent<SpriteRenderer>(
            SpriteRendererDef{.sprite = std::string(kTestWhite),
                              .color = color,
                              .drawMode = SpriteDrawMode::Sliced,
                              .size = {size, size}});
    }
    /// Renders a frame and returns its pixels.
    PixelBuffer Frame() {
        renderer->Render();
        return target->ReadPixels();
    }

    LogCapture log;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<Renderer> renderer;
};

/// Channels within `tolerance` of each other (alpha ignored: frames are opaque).
inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace engine::test
