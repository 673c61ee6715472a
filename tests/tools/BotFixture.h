#pragma once
// Test support for the autoplay bot's flight control: a fresh engine at the game's headless
// frame rate (60 frames a second over 50 physics steps a second, so some frames have no
// step), the game scene's item pools and level manager with a small level built from a level
// code, and the shipped bird standing on the first platform with its landing reaction. The
// bot's FlightController plays it through the input system; every landing is recorded.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelConfigParser.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "frame/EventCenter.h"
#include "frame/ObservingSystem.h"
#include "frame/ServiceLocator.h"
#include "frame/SingletonMap.h"
#include "frame/actions/PhysicsCollisionCondition.h"
#include "gameplay/actions/PlayerActions.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/platforms/PlatformLandedEvent.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "scenes/gameplay/BirdTemplate.h"
#include "scenes/gameplay/items/ItemPools.h"
#include "tools/autoplay/FlightController.h"

namespace tovrin::test {
using namespace tovrin::autoplay;

inline void ClearRegistries() {
    EventCenter::Clear();
    ObservingSystem::Clear();
    SingletonMap::Clear();
}

struct Landing {
    PlatformLandedState State;
    std::int32_t Index;
    bool IsGoal;
};

class BotFixture : public ::testing::Test {
  protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    BotFixture() { StartEngine(); }
    ~BotFixture() override { StopEngine(); }

    /// A fresh engine, registries, bot and landing record (the level is to be built again).
    void RestartEngine() {
        StopEngine();
        StartEngine();
    }

    /// Builds the level of `levelCode` (its first window placed) and the bird on slot 0.
    void BuildLevel(std::string_view levelCode) {
        level_ = &ItemPools::BuildLevelItems();
        Step(1);
        level_->SetCurrentLevel(LevelConfigParser::Parse(levelCode));
        level_->SetupLayers();
        level_->GenerateInitialPlatforms(0, false, false);
        const engine::Vector2 start = level_->PlatformPosition(0);
        engine::GameObject& bird =
            engine::Instantiate(BirdTemplate::Create(), {start.x, start.y, 0.0f}, 0.0f);
        if (!HasLandingReaction(bird))
            bird.AddComponent<PhysicsCollisionCondition>().AddAction<PlayerHitAction>();
        player_ = bird.GetComponent<PlayerController>();
        player_->EnableInput();
        PlayerPositionTracker::Current()->SetPlayer(&bird);
        Step(20);  // the bird settles on its platform
    }

    void Step(int frames) { engine_->RunFrames(frames); }

    static bool HasLandingReaction(const engine::GameObject& bird) {
        for (const PhysicsCollisionCondition* condition :
             bird.GetComponents<PhysicsCollisionCondition>()) {
            for (const auto& action : condition->Actions_) {
                if (dynamic_cast<const PlayerHitAction*>(action.get()))
                    return true;
            }
        }
        return false;
    }

    /// Lets the bot play until the goal is reached, the bird dies or falls, or `frames` pass.
    /// Returns whether the goal was reached.
    bool Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bot_.Update(engine::Time::frameCount(), kFrameSeconds);
            Step(1);
            if (ReachedGoal())
                return true;
            if (player_->IsDead() || player_->transform().position().y < -30.0f)
                return false;
        }
        return false;
    }

    bool ReachedGoal() const {
        for (const Landing& landing : landings) {
            if (landing.IsGoal && landing.State != PlatformLandedState::Failed)
                return true;
        }
        return false;
    }
    int Count(PlatformLandedState state) const {
        int count = 0;
        for (const Landing& landing : landings) count += landing.State == state ? 1 : 0;
        return count;
    }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    LevelManager* level_ = nullptr;
    PlayerController* player_ = nullptr;
    FlightController bot_;
    std::vector<Landing> landings;

  private:
    void StartEngine() {
        ClearRegistries();
        engine::EngineSettings settings;
        settings.frameTime = kFrameSeconds;
        settings.seed = 7;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        engine_ = std::make_unique<engine::Engine>(settings);
        PlatformLandedEvent::AddObserver(recordLanding_);
        bot_ = FlightController();
        if (std::getenv("TOVRIN_BOT_TRACE"))
            bot_.SetTrace(&std::cerr);
        landings.clear();
    }
    void StopEngine() {
        PlatformLandedEvent::RemoveObserver(recordLanding_);
        engine_.reset();
        ClearRegistries();
    }

    ObserverAction<PlatformLandedEvent> recordLanding_{[this](PlatformLandedEvent& event) {
        landings.push_back({event.State, event.Index, event.IsGoal});
    }};
};

}  // namespace tovrin::test
