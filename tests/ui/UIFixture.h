#pragma once
// The UI tests' world: a fresh Engine on a portrait 1080 × 1920 screen, the framework's
// async-operation host, the game's UI root (master canvas, touch blocker, UI system with the
// game's units) and the UI unit scenes, with every static front cleaned up afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ads/AdsSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "frame/AsyncOperationSystem.h"
#include "frame/EnvironmentVariables.h"
#include "frame/ExceptionThrower.h"
#include "frame/QoDebug.h"
#include "frame/SingletonInstance.h"
#include "frame/SingletonMap.h"
#include "gameplay/flow/LevelStateController.h"
#include "gameplay/flow/MultipleCharacterManager.h"
#include "gameplay/player/PlayerController.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "progress/rewards/RewardSystem.h"
#include "progress/user/UserManager.h"
#include "scenes/ui/UIRoot.h"
#include "ui/core/UIAutomation.h"
#include "ui/core/UISystem.h"
#include "ui/flow/UIEvents.h"
#include "ui/screens/PlainUIControllers.h"
#include "ui/screens/ScreenText.h"

namespace tovrin::test {

/// The UI world; mixed into a test fixture (UIFixture, or one with player progress).
class UIWorld {
  public:
    UIWorld() {
        ResetStatics();
        // A fixture with player progress brings the engine; otherwise the world makes one.
        if (!engine::Engine::CurrentOrNull()) {
            engine::EngineSettings settings;
            settings.useRegisteredScenes = false;
            settings.runRegisteredStartHooks = false;
            ownEngine_ = std::make_unique<engine::Engine>(settings);
        }
        engineInstance = &engine::Engine::Current();
        engine::Screen::SetResolution(1080, 1920);
        RegisterUIScenes(engineInstance->sceneRegistry());
        engine::GameObject& host = engine::GameObject::Create("AsyncOperations");
        auto& async = host.AddComponent<AsyncOperationSystem>();
        host.AddComponent<SingletonInstance>(
            SingletonInstanceDef{.target = &async, .dontDestroyOnLoad = false});
    }
    virtual ~UIWorld() {
        if (ownEngine_) {
            ownEngine_.reset();
            ResetStatics();
        }
    }
    UIWorld(const UIWorld&) = delete;
    UIWorld& operator=(const UIWorld&) = delete;

    /// The statics the UI touches (player progress and the environment are the fixture's).
    static void ResetStatics() {
        SingletonMap::Clear();
        ExceptionThrower::SetIsEnabled(true);
    }

    /// Builds the game's UI root (or one with other units).
    void BuildRoot(std::shared_ptr<AssetDatabase> units = UIUnitDatabase()) {
        root = BuildUIRoot(std::move(units));
    }
    UISystem& System() { return *root.System; }

    void Step(int frames = 1) { engineInstance->RunFrames(frames); }
    /// Steps until `done` holds; fails the test when it does not within `maxFrames`.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 240) {
        ASSERT_TRUE(engineInstance->RunUntil(done, maxFrames)) << "condition not reached";
    }
    void StepUntilLoaded(const std::string& unit) {
        StepUntil([this, unit] { return System().IsLoaded(unit) && !System().IsLoading(unit); });
    }
    /// Seconds of game time at the fixed frame time.
    void StepSeconds(float seconds) {
        Step(static_cast<int>(seconds / engineInstance->settings().frameTime + 0.5));
    }
    /// Taps the element with this tag through the pointer path and runs the frame.
    void Press(const std::string& tag) {
        ASSERT_TRUE(UIAutomation::Press(tag)) << tag << " is not on screen";
        Step();
    }

    engine::LogCapture engineLog;
    QoDebugCapture log;
    engine::Engine* engineInstance = nullptr;
    std::unique_ptr<engine::Engine> ownEngine_;  ///< when the fixture brought none
    UIRoot root;
};

/// The UI world without player progress (no records: first level, nothing complete).
class UIFixture : public ::testing::Test, public UIWorld {
  protected:
    UIFixture() { ResetWorldStatics(); }
    ~UIFixture() override { ResetWorldStatics(); }
    static void ResetWorldStatics() { EnvironmentVariables::ResetCurrent(); }
};

}  // namespace tovrin::test
