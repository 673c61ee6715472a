#pragma once
// Shared pieces of the engine UI tests: a fresh Engine on a portrait 1080 × 1920 screen, and
// helpers that build canvases and elements the way the game's scene builders do.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

class UITest : public ::testing::Test {
  protected:
    UITest() {
        engine = std::make_unique<Engine>(Settings());
        Screen::SetResolution(1080, 1920);
    }
    ~UITest() override { engine.reset(); }
    static EngineSettings Settings() {
        EngineSettings s;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        return s;
    }

    /// A root canvas with a raycaster.
    static GameObject& MakeCanvas(std::string_view name, int sortingOrder = 0) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<Canvas>(CanvasDef{.sortingOrder = sortingOrder});
        object.AddComponent<GraphicRaycaster>();
        return object;
    }
    /// A child with a rectangle.
    static GameObject& MakeRect(std::string_view name, Transform& parent,
                                const RectTransformDef& def) {
        GameObject& object = GameObject::Create(name, parent);
        object.AddComponent<RectTransform>(def);
        return object;
    }
    /// A child with a rectangle and a raycast-target image.
    static GameObject& MakeImage(std::string_view name, Transform& parent,
                                 const RectTransformDef& def) {
        GameObject& object = MakeRect(name, parent, def);
        object.AddComponent<Image>();
        return object;
    }
    /// Taps the centre of an object and runs the frame that processes it.
    void TapCenterOf(const GameObject& object) {
        auto center = PointerInput::ScreenCenterOf(object);
        ASSERT_TRUE(center.has_value()) << object.name() << " has no area on screen";
        PointerInput::Tap(*center);
        engine->Step();
    }
    void TapAt(Vector2 point) {
        PointerInput::Tap(point);
        engine->Step();
    }

    LogCapture log;
    std::unique_ptr<Engine> engine;
};

}  // namespace engine::test
