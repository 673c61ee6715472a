#pragma once
// Test support for landings of the real bird (the shipped template, with the landing reaction
// on it) on the game scene's real platforms and pools, with taps through the input system.

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "frame/actions/PhysicsCollisionCondition.h"
#include "gameplay/actions/PlayerActions.h"
#include "gameplay/platforms/PlatformLandedEvent.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "scenes/gameplay/BirdTemplate.h"
#include "tests/gameplay/level/LevelTestSupport.h"

namespace tovrin::test {

/// Every landing event, as (state, index, sender name).
struct LandingRecord {
    PlatformLandedState State;
    std::int32_t Index;
    std::string Sender;
};

class BirdLandingTest : public GameplayTest {
  protected:
    BirdLandingTest() { PlatformLandedEvent::AddObserver(recordLanding_); }
    ~BirdLandingTest() override { PlatformLandedEvent::RemoveObserver(recordLanding_); }

    /// The shipped bird at `feet`, input on, tracked, with the landing reaction on its
    /// contacts (added here when the template does not carry one).
    PlayerController& SpawnBird(engine::Vector3 feet) {
        engine::GameObject& bird = engine::Instantiate(BirdTemplate::Create(), feet, 0.0f);
        if (!HasLandingReaction(bird)) {
            auto& condition = bird.AddComponent<PhysicsCollisionCondition>();
            condition.AddAction<PlayerHitAction>();
        }
        PlayerController& player = *bird.GetComponent<PlayerController>();
        player.EnableInput();
        PlayerPositionTracker::Current()->SetPlayer(&bird);
        return player;
    }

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

    /// A tap, processed in the next frame.
    void Tap() {
        engine::InputSystem::QueuePress(engine::InputControlPaths::kSpace);
        engine::InputSystem::QueueRelease(engine::InputControlPaths::kSpace);
        RunFrames(1);
    }

    /// Runs until the bird is grounded on a platform other than `from` or `seconds` pass;
    /// returns whether it landed.
    bool RunUntilLanded(PlayerController& bird, float seconds,
                        const engine::GameObject* from = nullptr) {
        const int frames = static_cast<int>(seconds / 0.02f);
        return engine().RunUntil(
            [&bird, from] {
                return bird.IsGrounded && bird.CurrentPlatform.Get() &&
                       bird.CurrentPlatform.Get() != from;
            },
            frames);
    }

    std::vector<LandingRecord> landings;

  private:
    ObserverAction<PlatformLandedEvent> recordLanding_{[this](PlatformLandedEvent& event) {
        landings.push_back(
            {event.State, event.Index, event.Sender ? event.Sender->name() : std::string("none")});
    }};
};

}  // namespace tovrin::test
