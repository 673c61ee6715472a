#pragma once
// Test support for the bird, camera, parallax and environment tests: a fresh engine per test
// (one physics step per frame unless a test asks for another frame time), the configuration
// system with the Flight rows a test gives, the game's process-wide gameplay state reset around
// each test, and builders for the bird (the shipped template), platforms and scripted taps.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/SingletonInstance.h"
#include "frame/actions/PhysicsCollisionCondition.h"
#include "gameplay/camera/ScreenShakeHelper.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/environment/SceneObjectTag.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "gameplay/player/PlayerController.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/user/UserManager.h"
#include "scenes/gameplay/BirdTemplate.h"
#include "tests/gameplay/player/TestPlatforms.h"
#include "tests/remote/config/ConfigTestSupport.h"

namespace tovrin::test {

/// Gravity of the bird in m/s^2 at the default gravity scale.
inline constexpr float kBirdGravity = 9.81f * 4.5f;

/// A row of the "EnableFeatures" table.
inline std::pair<std::string, std::string> Switch(const std::string& key, bool on) {
    return {"EnableFeatures", "pk_ConfigKey=" + key + ";ConfigValue=" + (on ? "1" : "0") + ";"};
}

class BirdTest : public ConfigTest {
  protected:
    /// Seconds per frame of the engine made for each test (one physics step per frame).
    virtual double FrameTime() const { return 0.02; }

    void SetUp() override {
        ConfigTest::SetUp();
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        settings.frameTime = FrameTime();
        StartEngine(settings);
    }

    void TearDown() override {
        engine_.reset();
        ConfigTest::TearDown();
    }

    /// The configuration system with these rows as the loaded flight.
    void UseConfig(const FlightRows& rows) {
        if (!EagerConfigSystem::Current())
            AddConfigSystem();
        UseFlight(rows);
    }

    /// The host of catalogue loads (skins, backgrounds).
    void AddAsyncRunner() {
        engine::GameObject& host = engine::GameObject::Create("AsyncOperations");
        SingletonInstance::RegisterOnObject(host.AddComponent<AsyncOperationSystem>(), false);
    }

    /// A bird from the shipped template at `position`, physics and input on. Without
    /// `withLandingReaction` its contact condition (the landing judgement of the gameplay
    /// actions) is taken off, so a test sees the bird's own physics and state changes only.
    PlayerController& SpawnBird(engine::Vector3 position = {0.0f, 0.0f, 0.0f},
                                bool withLandingReaction = false) {
        engine::GameObject& bird = engine::Instantiate(BirdTemplate::Create(), position, 0.0f);
        if (!withLandingReaction) {
            for (PhysicsCollisionCondition* condition :
                 bird.GetComponents<PhysicsCollisionCondition>())
                engine::DestroyImmediate(*condition);
        }
        PlayerController& player = *bird.GetComponent<PlayerController>();
        player.EnableInput();
        return player;
    }

    /// See AddTestPlatform.
    engine::GameObject& AddPlatform(float x, float top, float width, int index = 1) {
        return AddTestPlatform(x, top, width, index);
    }

    void Step(int frames = 1) { engine_->RunFrames(frames); }
    void RunSeconds(double seconds) { Step(static_cast<int>(seconds / FrameTime() + 0.5)); }

    /// Presses the flap control; the press is processed in the next frame.
    static void Press() { engine::InputSystem::QueuePress(engine::InputControlPaths::kSpace); }
    static void Release() { engine::InputSystem::QueueRelease(engine::InputControlPaths::kSpace); }
    /// A press and release processed in the same frame.
    void Tap() {
        Press();
        Release();
        Step();
    }
};

}  // namespace tovrin::test
