/*
 * Checks what a bird's landing on a platform does: how it is judged, what it pays, and how it
 * changes the bird, the platform and the level window. The fixture builds the level and notes coin
 * events in coins, while landing reports gather in the inherited landings. A test places a level
 * first, then spawns a bird over it and runs the simulation before it reads either list. A test
 * that drops a second bird destroys the first one beforehand.
 */
#include "gameplay/actions/PlayerActions.h"

#include <gtest/gtest.h>

#include <string>

#include "gameplay/actions/CoinItemCollectedEvent.h"
#include "gameplay/level/LevelBounds.h"
#include "scenes/gameplay/items/BoundsTemplates.h"
#include "tests/gameplay/actions/BirdLandingSupport.h"

namespace tovrin::test {
namespace {

class PlayerHitActionTest : public test::BirdLandingTest {
  protected:
    PlayerHitActionTest() {
        BuildLevel();
        // recordCoin_ captures this, so the destructor has to take it off again; an observer left
        // behind would be called on a destroyed fixture.
        CoinItemCollectedEvent::AddObserver(recordCoin_);
    }
    ~PlayerHitActionTest() override { CoinItemCollectedEvent::RemoveObserver(recordCoin_); }

    /// A level of static platforms 4 apart at height 0, its first window placed.
    void PlaceFlatLevel(const std::string& sizeMark = "m") {
        std::string code = "PN(0)";
        // Eight sized entries follow the plain start one and a goal closes the row, ten slots in
        // all. With s the code begins PN(0):PN(0,s), so the size mark leaves slot 0 alone.
        for (int i = 1; i < 9; ++i) code += ":PN(0," + sizeMark + ")";
        Load(code + ":PG(0)");
        Level().GenerateInitialPlatforms(0, false, false);
    }

    /// Drops the bird straight down onto the platform layer at x.
    PlayerController& DropBirdAt(float x, float height = 1.0f) {
        PlayerController& bird = SpawnBird({x, height, 0.0f});
        // Long enough for the fall from the default height and, after a failed landing, for the
        // further drop below y = -1.
        RunSeconds(0.6f);
        return bird;
    }

    // One entry per coin event as sender:reward, for instance Player:1, with none where the event
    // has no sender.
    std::vector<std::string> coins;

  private:
    ObserverAction<CoinItemCollectedEvent> recordCoin_{[this](CoinItemCollectedEvent& event) {
        coins.push_back((event.Sender ? event.Sender->name() : std::string("none")) + ":" +
                        std::to_string(event.StarReward));
    }};
};

TEST_F(PlayerHitActionTest, ALandingIsJudgedWhereTheBirdTouchesDown) {
    struct Row {
        float x;
        std::string sizeMark;
        PlatformLandedState expected;
    };
    // Slot 1 has its centre at x = 4, so the offset from 4 decides the result. 0.25 either way is
    // perfect and 0.3 is a plain success; a medium platform still takes the bird 1.0 to the left
    // but not 1.1, a small one 0.7 but not 0.8.
    const Row rows[] = {
        {4.0f, "m", PlatformLandedState::Perfect},  {4.25f, "m", PlatformLandedState::Perfect},
        {3.75f, "m", PlatformLandedState::Perfect}, {4.3f, "m", PlatformLandedState::Success},
        {3.0f, "m", PlatformLandedState::Success},   // at the left edge
        {4.95f, "m", PlatformLandedState::Success},  // near the right edge
        {2.9f, "m", PlatformLandedState::Failed},    // behind the left edge, touching the corner
        {3.3f, "s", PlatformLandedState::Success},  {3.2f, "s", PlatformLandedState::Failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("x = " + std::to_string(row.x) + " on " + row.sizeMark);
        landings.clear();
        PlaceFlatLevel(row.sizeMark);
        PlayerController& bird = DropBirdAt(row.x);
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_EQ(landings[0].State, row.expected);
        EXPECT_EQ(landings[0].Index, 1);
        EXPECT_EQ(landings[0].Sender,
                  "Platform " + std::string(row.sizeMark == "s" ? "static_small" : "static"));
        const bool failed = row.expected == PlatformLandedState::Failed;
        EXPECT_EQ(bird.IsGrounded, !failed);
        EXPECT_EQ(bird.InputDisabledForKill, failed);
        // A failed landing switches the platform's collider off, so a bird that touched the corner
        // drops past instead of resting there.
        EXPECT_EQ(PlatformAtSlot(1)->BodyCollider->enabled(), !failed);
        if (failed) {
            EXPECT_LT(bird.transform().position().y, -1.0f) << "it fell past the platform";
        } else {
            EXPECT_NEAR(bird.transform().position().y, 0.0f, 0.01f) << "it stands on the top";
        }
        engine::DestroyImmediate(bird.gameObject());
    }
}

TEST_F(PlayerHitActionTest, AStartPlatformLandingRaisesNothingAndPaysNothing) {
    PlaceFlatLevel();
    PlayerController& bird = DropBirdAt(0.0f);
    EXPECT_TRUE(landings.empty());
    EXPECT_TRUE(coins.empty());
    EXPECT_TRUE(bird.IsGrounded);
    EXPECT_EQ(bird.CurrentPlatform.Get(), &PlatformAtSlot(0)->gameObject());
}

TEST_F(PlayerHitActionTest, APerfectLandingPaysTheBonusCoinWithTheBirdAsSender) {
    PlaceFlatLevel();
    DropBirdAt(4.0f);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(coins, std::vector<std::string>{"Player:1"});
    landings.clear();
    coins.clear();
    engine::DestroyImmediate(engine::GameObject::Find("Player")->transform().gameObject());
    // 8.6 is 0.6 past the centre of platform 2 at x = 8: still on it, but too far out for the
    // bonus.
    DropBirdAt(8.6f);  // a normal landing
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_TRUE(coins.empty());
}

TEST_F(PlayerHitActionTest, LandingAgainOnAPassedPlatformReportsItButPaysNoBonus) {
    PlaceFlatLevel();
    PlayerController& bird = DropBirdAt(8.0f);  // platform 2, perfect
    ASSERT_EQ(coins.size(), 1u);
    coins.clear();
    landings.clear();
    // The first landing after a restart: the bird comes back onto the platform it stood on.
    bird.transform().SetPosition({8.0f, 1.0f, 0.0f});
    // The bird was moved by hand, so its flag is cleared by hand too; otherwise the last check
    // would pass on the value left from the first landing.
    bird.IsGrounded = false;
    RunSeconds(0.6f);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].State, PlatformLandedState::Perfect) << "the raw judgement is reported";
    EXPECT_TRUE(coins.empty()) << "a relanding counts as a normal landing: no bonus";
    EXPECT_TRUE(bird.IsGrounded);
}

TEST_F(PlayerHitActionTest, ALandingMovesTheLevelWindowHalfASlotAheadOfThePlatform) {
    PlaceFlatLevel();
    engine::GameObject& boundsObject = engine::Instantiate(BoundsTemplates::LevelBounds());
    LevelBounds& bounds = *boundsObject.GetComponent<LevelBounds>();
    // Platform 3 is centred at x = 12, and half of the spacing of 4 puts the window at 12 + 2 =
    // 14, although the bird came down at 12.3.
    DropBirdAt(12.3f);
    EXPECT_FLOAT_EQ(bounds.transform().localPosition().x, 14.0f);
    // A failed landing leaves the window where it is.
    engine::DestroyImmediate(engine::GameObject::Find("Player")->transform().gameObject());
    // 14.85 lies 1.15 to the left of platform 4 at x = 16, just outside its edge.
    DropBirdAt(14.85f);
    EXPECT_EQ(landings.back().State, PlatformLandedState::Failed);
    EXPECT_FLOAT_EQ(bounds.transform().localPosition().x, 14.0f);
}

TEST_F(PlayerHitActionTest, TheGoalReportsItsLandingOnceThroughItsOwnAction) {
    Load("PN(0):PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    PlayerController& bird = DropBirdAt(4.1f);
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].State, PlatformLandedState::Perfect);
    EXPECT_EQ(landings[0].Sender, "Player") << "the goal's action names the bird";
    EXPECT_TRUE(bird.IsGrounded);
}

TEST_F(PlayerHitActionTest, ASpikeIsNoLandingAndGroundsNothing) {
    Load("PN(0):PS(0,0):PN(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    PlayerController& bird = DropBirdAt(4.0f);
    EXPECT_TRUE(landings.empty());
    EXPECT_FALSE(bird.IsGrounded);
    EXPECT_TRUE(coins.empty());
}

TEST_F(PlayerHitActionTest, ALaunchAndOneFlapCarryTheBirdOntoTheNextPlatform) {
    // The bird's tuning against the slot spacing and the medium width: the flap anywhere in
    // the middle of the flight lands; too early or too late does not reach.
    struct Row {
        int flapAfterFrames;
        bool lands;
    };
    // The number counts from the launch tap, and 0 means that no flap follows: the launch alone
    // falls short.
    const Row rows[] = {{0, false}, {10, true}, {15, true}, {25, true}, {40, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE("flap after " + std::to_string(row.flapAfterFrames) + " frames");
        landings.clear();
        PlaceFlatLevel();
        PlayerController& bird = SpawnBird({0.0f, 0.0f, 0.0f});
        RunFrames(5);
        Tap();
        if (row.flapAfterFrames > 0) {
            RunFrames(row.flapAfterFrames - 1);
            Tap();
        }
        const bool landed = RunUntilLanded(bird, 3.0f, &PlatformAtSlot(0)->gameObject());
        // Having landed is not enough: a bird that comes down anywhere but on slot 1 counts as not
        // having reached it.
        EXPECT_EQ(landed && bird.CurrentPlatform.Get() == &PlatformAtSlot(1)->gameObject(),
                  row.lands);
        engine::DestroyImmediate(bird.gameObject());
    }
}

}  // namespace
}  // namespace tovrin::test
