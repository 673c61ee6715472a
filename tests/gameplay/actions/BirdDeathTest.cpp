// The shipped bird meets the things that end a try: spikes, a failed landing and the death
// zone around the level window, each through the game flow's death.

#include <gtest/gtest.h>

#include <memory>

#include "gameplay/flow/GameSession.h"
#include "gameplay/level/CreateBoundsCommand.h"
#include "gameplay/level/LevelBounds.h"
#include "scenes/gameplay/items/BoundsTemplates.h"
#include "tests/gameplay/actions/BirdLandingSupport.h"

namespace tovrin::test {
namespace {

// Columns stand 4 units apart, so slot 1 is at x 4 and slot 4 at x 16; the spawn positions below
// rely on that.
class BirdDeathTest : public test::BirdLandingTest {
  protected:
    BirdDeathTest() {
        // Deaths count only in a run.
        GameSessionManager::StartNewSession("current_session", 3, 3);
        BuildLevel();
        CreateBoundsCommandOptions options;
        options.LevelBoundsPrefab = BoundsTemplates::LevelBounds();
        options.DeathBoundsPrefab = BoundsTemplates::DeathBounds();
        options.BoundsOffsetX = 2.0f;
        bounds_ = std::make_shared<CreateBoundsCommand>(options);
        bounds_->Execute();
    }
    std::shared_ptr<CreateBoundsCommand> bounds_;
};

TEST_F(BirdDeathTest, ASpikeKillsTheBird) {
    Load("PN(0):PS(0,0):PN(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    PlayerController& bird = SpawnBird({4.0f, 1.0f, 0.0f});
    RunSeconds(0.5f);
    EXPECT_TRUE(bird.IsDead());
    // The spike has to kill without a landing being reported first.
    EXPECT_TRUE(landings.empty());
}

TEST_F(BirdDeathTest, AFailedLandingDropsTheBirdIntoTheDeathZone) {
    Load("PN(0):PN(0):PN(0):PN(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    PlayerController& bird = SpawnBird({2.9f, 1.0f, 0.0f});  // behind platform 1's left edge
    // Long enough to touch the platform and fail, too short to reach the death zone. This shows
    // that a failed landing does not kill by itself; the fall after it does.
    RunSeconds(0.3f);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].State, PlatformLandedState::Failed);
    EXPECT_FALSE(bird.IsDead()) << "not yet: it is falling";
    RunSeconds(1.5f);
    EXPECT_TRUE(bird.IsDead()) << "it fell out of the window";
}

TEST_F(BirdDeathTest, FlyingOffEitherSideOrTheTopKillsTheBird) {
    Load("PN(0):PN(0):PN(0):PN(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    const struct {
        // At 40 units a second the bird covers 60 units in 1.5 seconds while rising only 3, so it
        // leaves through the side. The last row climbs 90 units straight up.
        const char* side;
        engine::Vector2 velocity;
    } rows[] = {{"right", {40.0f, 2.0f}}, {"left", {-40.0f, 2.0f}}, {"top", {0.0f, 60.0f}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.side);
        PlayerController& bird = SpawnBird({4.0f, 3.0f, 0.0f});
        bird.Movement->Body->SetVelocity(row.velocity);
        // Without gravity the set velocity is kept, so the bird cannot drop out through the bottom
        // and pass the row for the wrong reason.
        bird.Movement->Body->SetGravityScale(0.0f);
        RunSeconds(1.5f);
        EXPECT_TRUE(bird.IsDead());
        engine::DestroyImmediate(bird.gameObject());
    }
}

TEST_F(BirdDeathTest, ABirdThatKeepsLandingStaysAlive) {
    Load("PN(0):PN(0):PN(0):PN(0):PN(0):PN(0):PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    PlayerController& bird = SpawnBird({0.0f, 0.05f, 0.0f});
    // The bird starts slightly above platform 0 and needs a few frames to settle before it can
    // take off from it.
    RunFrames(3);
    for (int jump = 1; jump <= 4; ++jump) {
        SCOPED_TRACE(jump);
        Tap();
        RunFrames(4);
        Tap();  // an early flap: a perfect landing with the shipped tuning
        // Naming the current platform as the start keeps a touch on it from counting as the next
        // landing. Three seconds are 150 frames of 0.02.
        ASSERT_TRUE(RunUntilLanded(bird, 3.0f, bird.CurrentPlatform.Get()));
        EXPECT_EQ(bird.CurrentPlatform.Get(), &PlatformAtSlot(jump)->gameObject());
        RunFrames(2);
    }
    EXPECT_FALSE(bird.IsDead());
    // Four jumps of one column each end at x 16, and the offset of 2 given to the bounds command
    // makes 18.
    EXPECT_FLOAT_EQ(bounds_->LevelBounds()->transform().localPosition().x, 4.0f * 4 + 2.0f)
        << "the window follows the landings";
}

}  // namespace
}  // namespace tovrin::test
