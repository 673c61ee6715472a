/*
 * Checks a camera's layer mask, its view size, the conversions between world, viewport and screen
 * points, and the registry that finds cameras by id. The fixture builds an engine with registered
 * scenes and start hooks turned off, so a test works with the objects it makes itself. Tests
 * change a camera or the Screen resolution and read the result back at once, without stepping a
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"

namespace engine::test {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    static EngineSettings Settings() {
        EngineSettings s;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        return s;
    }
    Camera& MakeCamera(const std::string& name, CameraDef def = {}) {
        return GameObject::Create(name).AddComponent<Camera>(def);
    }

    // Declared before the engine, so it is built first and destroyed last and still captures lines
    // while the engine shuts down.
    LogCapture log;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(Settings());
};

TEST_F(CameraTest, CullingMaskLayersCanBeTakenOutAndPutBack) {
    Camera& world = MakeCamera("World");
    EXPECT_TRUE(world.SeesLayer(8));
    EXPECT_TRUE(world.SeesLayer(31));
    // Bits 8 and 9 make 768. A full mask of -1 becomes -769 without them, and OR-ing them back
    // gives -1 again.
    const std::int32_t playerAndPlatforms = (1 << 8) | (1 << 9);
    world.SetCullingMask(world.cullingMask() & ~playerAndPlatforms);
    EXPECT_FALSE(world.SeesLayer(8));
    EXPECT_FALSE(world.SeesLayer(9));
    EXPECT_TRUE(world.SeesLayer(10));
    world.SetCullingMask(world.cullingMask() | playerAndPlatforms);
    EXPECT_EQ(world.cullingMask(), -1);
    // Layer 32 lies past the last bit of a 32-bit mask, and shifting that far is undefined in C++,
    // so it has to be answered with a plain false.
    EXPECT_FALSE(world.SeesLayer(32));
}

TEST_F(CameraTest, TheViewFollowsTheScreensAspectUnlessOneIsSet) {
    Camera& camera = MakeCamera("World", CameraDef{.orthographicSize = 5});
    Screen::SetResolution(1920, 1080);
    EXPECT_NEAR(camera.halfExtents().x, 5.0f * 16 / 9, 1e-4f);
    Screen::SetResolution(1000, 1000);
    EXPECT_FLOAT_EQ(camera.halfExtents().x, 5.0f);
    camera.SetAspect(2.0f);
    // The full width is 2 * 5 * 2 = 20. Once an aspect is set, the square screen no longer decides
    // the width.
    EXPECT_FLOAT_EQ(camera.viewBounds().size.x, 20.0f);
    camera.SetOrthographicSize(-1);
    EXPECT_EQ(camera.orthographicSize(), 5.0f) << "ignored";
}

TEST_F(CameraTest, ViewportAndScreenPointsRoundTrip) {
    Screen::SetResolution(1920, 1080);
    Camera& camera = MakeCamera("World", CameraDef{.orthographicSize = 5, .aspect = 2});
    camera.transform().SetPosition(Vector3{10, 2, -10});
    // The view is 20 by 10 around (10, 2), so its lower left corner is (0, -3). The z of 10 is the
    // distance from the camera at z -10, which lands the point on z 0.
    Vector3 corner = camera.ViewportToWorldPoint({0, 0, 10});
    EXPECT_EQ(corner, (Vector3{0, -3, 0}));
    // Across, (15 - 0) / 20 = 0.75; up, (4.5 + 3) / 10 = 0.75. On a screen 1920 wide that is pixel
    // 1440.
    Vector3 v = camera.WorldToViewportPoint({15, 4.5f, 0});
    EXPECT_FLOAT_EQ(v.x, 0.75f);
    EXPECT_FLOAT_EQ(v.y, 0.75f);
    Vector3 screen = camera.WorldToScreenPoint({15, 4.5f, 0});
    EXPECT_FLOAT_EQ(screen.x, 1440.0f);
    Vector3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, 15.0f, 1e-4f);
    EXPECT_NEAR(back.y, 4.5f, 1e-4f);
}

TEST_F(CameraTest, TheRegistryFindsCamerasByIdAndRefusesATakenId) {
    Camera& world = MakeCamera("World");
    Camera& ui = MakeCamera("UI");
    EXPECT_TRUE(CameraRegistry::Add("World", world));
    EXPECT_TRUE(CameraRegistry::Add("UI", ui));
    EXPECT_TRUE(CameraRegistry::Add("World", world)) << "the same camera again is fine";
    EXPECT_FALSE(CameraRegistry::Add("World", ui));
    EXPECT_TRUE(log.Contains("'World' is taken"));
    EXPECT_EQ(CameraRegistry::Get("World"), &world);
    EXPECT_EQ(CameraRegistry::Get("Parallax1"), nullptr);
    // The ids come back sorted, not in the order they were added: World went in first.
    EXPECT_EQ(CameraRegistry::ids(), (std::vector<std::string>{"UI", "World"}));

    CameraRegistry::Remove("UI");
    EXPECT_EQ(CameraRegistry::Get("UI"), nullptr);
    DestroyImmediate(world.gameObject());
    EXPECT_EQ(CameraRegistry::Get("World"), nullptr) << "a destroyed camera reads as absent";
    Camera& replacement = MakeCamera("World2");
    EXPECT_TRUE(CameraRegistry::Add("World", replacement)) << "its id is free again";
}

TEST_F(CameraTest, CamerasDrawInDepthOrderAndDisabledOnesAreLeftOut) {
    Camera& a = MakeCamera("A", CameraDef{.depth = 2});
    Camera& b = MakeCamera("B", CameraDef{.depth = -1});
    Camera& c = MakeCamera("C", CameraDef{.depth = 2});
    // Lower depth draws first. A and C share depth 2 and keep the order in which they were
    // created.
    EXPECT_EQ(CameraRegistry::AllCameras(), (std::vector<Camera*>{&b, &a, &c}));
    a.SetEnabled(false);
    EXPECT_EQ(CameraRegistry::AllCameras(), (std::vector<Camera*>{&b, &c}));
    c.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &c);
}

}  // namespace
}  // namespace engine::test
