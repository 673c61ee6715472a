/*
 * Plays small level codes through the real item pools and level manager, and checks what the
 * sliding window of five slots holds, where its objects stand and when it moves on. Load comes
 * first and hands the parsed layers to the managers, GenerateInitialPlatforms fills the window
 * from a given slot, and SpawnNextItems then places up to two more slots per call. The platform,
 * coin and accessory layers each keep their own spawner and count, so one can stop while the
 * others go on. Slots lie 4 units apart along x, which is where the expected positions come from.
 */
#include "gameplay/level/LevelManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/device/Random.h"
#include "gameplay/level/LevelItemPoolNames.h"
#include "gameplay/level/PlatformSlideAnimation.h"
#include "gameplay/platforms/PlatformMovement.h"
#include "tests/gameplay/level/LevelTestSupport.h"

namespace tovrin::test {
namespace {

/// A level of `columns` slots: a static start, platforms with a coin above each, the goal.
std::string LongLevel(int columns) {
    // The start and the goal are written whatever the count, so columns must be at least 2. With
    // 20, the loop adds slots 1 to 18 between slot 0 and the goal at slot 19, their heights
    // cycling through 0.5, 1 and 0.
    std::string code = "PN(0)";
    for (int i = 1; i < columns - 1; ++i)
        code += ":PN(" + std::to_string(i % 3 * 0.5) + ")|CC(2)|A0";
    return code + ":PG(0)";
}

class LevelManagerTest : public test::GameplayTest {
  protected:
    // The base class has already created the engine when this runs, so the pools can be built here
    // and Level() is valid in every test body.
    LevelManagerTest() { BuildLevel(); }

    // Slot numbers of the window, oldest first. An object without a Platform component, such as a
    // gap, gives -1 so that the later entries keep their places.
    std::vector<std::int32_t> WindowIndexes() const {
        std::vector<std::int32_t> indexes;
        for (engine::GameObject* object : PlatformWindow()) {
            const Platform* platform = object->GetComponent<Platform>();
            indexes.push_back(platform ? platform->Index : -1);
        }
        return indexes;
    }
};

TEST_F(LevelManagerTest, TheFirstWindowPlacesFiveColumnsFourUnitsApartAtTheirHeights) {
    // One slot of each kind: a plain static start, a small static at 1.5 with a coin, a large
    // vertical mover, a falling platform at 0.5 and the goal. The pool names below follow this
    // order.
    Load("PN(0):PN(1.5,s)|CC(3)|A0:PM(-1,1,l):PF(0.5):PG(0.5)");
    Level().GenerateInitialPlatforms(0, true, false);

    ASSERT_EQ(PlatformWindow().size(), 5u);
    const std::string pools[] = {"Platform static", "Platform static_small",
                                 "Platform moving_vertical_large", "Platform falling",
                                 "Platform goal"};
    for (std::int32_t slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        Platform* platform = PlatformAtSlot(slot);
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->name(), pools[slot]);
        EXPECT_FLOAT_EQ(platform->transform().position().x, 4.0f * static_cast<float>(slot));
    }
    EXPECT_FLOAT_EQ(PlatformAtSlot(1)->transform().position().y, 1.5f);
    EXPECT_EQ(PlatformAtSlot(1)->SizeMark, "s");
    EXPECT_FLOAT_EQ(PlatformAtSlot(3)->transform().position().y, 0.5f);
    // The glow asked for in the call goes to the first platform of the window and not to the ones
    // after it.
    EXPECT_TRUE(PlatformAtSlot(0)->TopGlow->activeSelf());
    EXPECT_FALSE(PlatformAtSlot(1)->TopGlow->activeSelf());

    const auto coins = ActiveObjects(Coins().Spawner);
    ASSERT_EQ(coins.size(), 1u);
    // The coin's height is its own and is not added to the platform's: slot 1 has its platform at
    // 1.5 and its coin at 3, not 4.5.
    EXPECT_EQ(coins[0]->transform().position(), engine::Vector3(4.0f, 3.0f, 0.0f));
    // The count is of slots handled, not coins shown: four of the five have no coin but still move
    // the layer on.
    EXPECT_EQ(Coins().ActivatedItemCount, 5);
    EXPECT_EQ(Platforms().ActivatedPlatformCount, 5);
}

TEST_F(LevelManagerTest, ALongLevelNeverHoldsMoreThanFiveObjectsPerLayer) {
    Load(LongLevel(20));
    Level().GenerateInitialPlatforms(0, false, false);
    // Stops at slot 18, because each round also looks for the platform after the landing, and slot
    // 19 is the last.
    for (int landing = 1; landing < 19; ++landing) {
        SCOPED_TRACE(landing);
        Platform* landed = PlatformAtSlot(landing);
        ASSERT_NE(landed, nullptr);
        if (Level().ShouldSpawnNextPlatformsWithObjectCollision(&landed->gameObject()))
            Level().SpawnNextItems();
        EXPECT_LE(ActiveObjects(Platforms().Spawner).size(), 5u);
        EXPECT_LE(ActiveObjects(Coins().Spawner).size(), 5u);
        EXPECT_LE(ActiveObjects(Accessories().Spawner).size(), 5u);
        // The bird always sees the next platform.
        EXPECT_NE(PlatformAtSlot(landing + 1), nullptr);
    }
    // The window starts with 5 slots, and the landings on slots 2, 4 and so on up to 14 add two
    // each, making 19. The next slide finds a single slot left, so the count ends at the level's
    // length of 20.
    EXPECT_EQ(Platforms().ActivatedPlatformCount, 20);
}

TEST_F(LevelManagerTest, LandingOnTheThirdOldestPlatformPlacesTheNextTwoColumns) {
    Load(LongLevel(20));
    Level().GenerateInitialPlatforms(0, false, false);
    EXPECT_EQ(WindowIndexes(), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    // The question has no side effect: the window stays at slots 0 to 4 until SpawnNextItems is
    // called.
    EXPECT_FALSE(
        Level().ShouldSpawnNextPlatformsWithObjectCollision(&PlatformAtSlot(1)->gameObject()));
    ASSERT_TRUE(
        Level().ShouldSpawnNextPlatformsWithObjectCollision(&PlatformAtSlot(2)->gameObject()));
    Level().SpawnNextItems();
    EXPECT_EQ(WindowIndexes(), (std::vector<std::int32_t>{2, 3, 4, 5, 6}));
    // The landed platform is now the oldest: landing on it again places nothing.
    EXPECT_FALSE(
        Level().ShouldSpawnNextPlatformsWithObjectCollision(&PlatformAtSlot(2)->gameObject()));
}

TEST_F(LevelManagerTest, ARestartAtSlotSevenStartsOnAStaticPlatformWithTheTopGlow) {
    std::string code = "PN(0)";
    // Slot 7 is the one mover and the one platform at height 0.5, so both its change of kind and
    // its kept height can be told apart from its neighbours.
    for (int i = 1; i < 12; ++i) code += i == 7 ? ":PM(0.5,0)|CC(2)|A0" : ":PN(0)|CC(2)|A0";
    Load(code + ":PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    // Called over a window that is still filled: the old objects must go back to their pools, or
    // slots 0 to 4 would show up in the indexes below.
    Level().GenerateInitialPlatforms(7, /*hasTopGlow=*/true, false);

    EXPECT_EQ(WindowIndexes(), (std::vector<std::int32_t>{7, 8, 9, 10, 11}));
    Platform* first = PlatformAtSlot(7);
    EXPECT_EQ(first->name(), "Platform static");
    EXPECT_FLOAT_EQ(first->transform().position().y, 0.5f);
    EXPECT_TRUE(first->TopGlow->activeSelf());
    // The mover is turned into a static platform in the layer's item itself, so later reads of
    // slot 7 see a static platform too.
    EXPECT_EQ(Level().PlatformLayerItems()[7].PlatformType, PlatformType::Static)
        << "the change stays in the definition";
    const auto coins = ActiveObjects(Coins().Spawner);
    ASSERT_FALSE(coins.empty());
    // The coin layer starts again at the same slot as the platforms: 7 times 4 is 28.
    EXPECT_FLOAT_EQ(coins.front()->transform().position().x, 28.0f);
    EXPECT_EQ(Level().PlatformPosition(7), engine::Vector2(28.0f, 0.5f));
}

TEST_F(LevelManagerTest, AnItemWithoutAPoolStallsItsLayerWhileTheOthersGoOn) {
    // A mover with direction 2 has no template; the coin column after it still comes.
    Load("PN(0):PN(0)|CC(1)|A0:PM(0,2)|CC(2)|A0:PN(0)|CC(3)|A0:PN(0)|CC(4)|A0:PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    // The layer waits at slot 2 instead of skipping it, so the ordinary platforms of slots 3 and 4
    // are not placed either.
    EXPECT_EQ(WindowIndexes(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(Platforms().ActivatedPlatformCount, 2);
    EXPECT_EQ(Coins().ActivatedItemCount, 5);
    Level().SpawnNextItems();  // retries the same item: still stalled, no crash
    EXPECT_EQ(Platforms().ActivatedPlatformCount, 2);
    // The coin layer had just the goal's slot left, which has no coin, so the coins of slots 1 to
    // 4 are all still out.
    EXPECT_EQ(ActiveObjects(Coins().Spawner).size(), 4u);
}

TEST_F(LevelManagerTest, ACoinLayerItemNoPoolCanPlaceStallsOnlyTheCoinLayer) {
    // A platform code in the coin group: the coin manager has no pool for platforms.
    Load("PN(0):PN(0)|CN(1)|A0:PN(0)|CC(2)|A0:PN(0):PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    EXPECT_EQ(Platforms().ActivatedPlatformCount, 5);
    // Slot 0 has no coin and counts as handled; the layer then stops at slot 1, so the valid coin
    // of slot 2 never appears.
    EXPECT_EQ(Coins().ActivatedItemCount, 1);
    EXPECT_TRUE(ActiveObjects(Coins().Spawner).empty());
}

TEST_F(LevelManagerTest, ACollectedCoinSpawnedAgainIsNotTakenAwayByTheWindow) {
    std::string code = "PN(0)";
    for (int i = 1; i < 15; ++i) code += ":PN(0)|CC(2)|A0";
    Load(code + ":PG(0)");
    Level().GenerateInitialPlatforms(0, false, false);
    // The coin of slot 1 is collected: it goes back to its pool at once.
    Poolable* collected = Coins().Spawner.SpawnedItems.front().Get();
    collected->Despawn();
    // Sliding on, the pool hands the same coin out again for slot 6.
    Level().SpawnNextItems();
    ASSERT_TRUE(collected->gameObject().activeSelf());
    // Slot 6 times 4 units is 24, which shows that this very object was reused and not another
    // coin from the pool.
    EXPECT_FLOAT_EQ(collected->transform().position().x, 24.0f);
    std::vector<float> slots;
    for (engine::GameObject* coin : ActiveObjects(Coins().Spawner))
        slots.push_back(coin->transform().position().x);
    // Slots 2 to 6, one coin each. The window's old entry for slot 1 points at the object now used
    // in slot 6; if it still counted, the coin would be listed twice or be despawned as the window
    // moved on.
    EXPECT_EQ(slots, (std::vector<float>{8.0f, 12.0f, 16.0f, 20.0f, 24.0f}));
}

TEST_F(LevelManagerTest, AnAnimatedStartSlidesEveryPlatformButTheStartOneIntoPlace) {
    Load("PN(0):PN(0):PM(0):PN(0):PG(0)");
    Level().GenerateInitialPlatforms(0, false, /*animated=*/true);
    RunFrames(1);
    // The platform the bird stands on must not move under it, so it is in place from the first
    // frame.
    EXPECT_FALSE(PlatformAtSlot(0)->GetComponent<PlatformSlideAnimation>()->IsSliding());
    for (std::int32_t slot = 1; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        auto* slide = PlatformAtSlot(slot)->GetComponent<PlatformSlideAnimation>();
        EXPECT_TRUE(slide->IsSliding());
        EXPECT_LT(slide->Visual->transform().localPosition().y, -1.0f);
        // The collider stays where the bird will land.
        EXPECT_FLOAT_EQ(PlatformAtSlot(slot)->transform().position().y, 0.0f);
    }
    // This is 55 frames of 0.02 s, by which time each slide must have ended with its visual back
    // at exactly 0.
    RunSeconds(1.1f);
    for (std::int32_t slot = 1; slot < 5; ++slot) {
        auto* slide = PlatformAtSlot(slot)->GetComponent<PlatformSlideAnimation>();
        EXPECT_FALSE(slide->IsSliding());
        EXPECT_FLOAT_EQ(slide->Visual->transform().localPosition().y, 0.0f);
    }
}

TEST_F(LevelManagerTest, ResetGivesEverythingBackAndRestartsTheSlots) {
    Load(LongLevel(10));
    // Started with the glow on, so that the reuse check further down has something to find if a
    // platform returns to its pool uncleaned.
    Level().GenerateInitialPlatforms(0, true, false);
    Level().ResetLevel();
    EXPECT_TRUE(PlatformWindow().empty());
    EXPECT_TRUE(ActiveObjects(Coins().Spawner).empty());
    EXPECT_EQ(Platforms().ActivatedPlatformCount, 0);
    EXPECT_EQ(Coins().ActivatedItemCount, 0);
    EXPECT_EQ(Accessories().ActivatedItemCount, 0);
    // Reused platforms come back clean: no glow left on, at rest, kinematic.
    Level().GenerateInitialPlatforms(0, false, false);
    for (engine::GameObject* object : PlatformWindow()) {
        const Platform* platform = object->GetComponent<Platform>();
        EXPECT_FALSE(platform->TopGlow->activeSelf());
        EXPECT_EQ(platform->Body->bodyType(), engine::RigidbodyType2D::Kinematic);
    }
}

// Load is not called here, so there is no current level. Generating must then do nothing, while a
// position can still be worked out: slot 3 gives x = 12, with height 0 for want of an item.
TEST_F(LevelManagerTest, WithoutALevelNothingIsPlacedAndPositionsFollowTheSlotSpacing) {
    Level().GenerateInitialPlatforms(0, true, false);
    EXPECT_TRUE(PlatformWindow().empty());
    EXPECT_EQ(Level().LevelItemFromDefinition(), nullptr);
    EXPECT_EQ(Level().PlatformPosition(3), engine::Vector2(12.0f, 0.0f));
}

TEST_F(LevelManagerTest, TheEndlessLayoutAlternatesTouchableAndUntouchableSlots) {
    Load("", /*endless=*/true);
    Level().GenerateInitialPlatforms(0, false, false);
    const std::set<std::string> touchable = {"Platform static", "Platform static_small",
                                             "Platform static_large", "Platform falling"};
    const std::set<std::string> untouchable = {"Space", "Platform spike"};
    // The first window and 30 rounds of two make 5 + 60 = 65 slots, so the window ends on slots 60
    // to 64.
    for (int round = 0; round < 30; ++round) Level().SpawnNextItems();
    EXPECT_EQ(Platforms().ActivatedPlatformCount, 65);
    const auto window = PlatformWindow();
    ASSERT_EQ(window.size(), 5u);
    std::int32_t slot = 60;
    for (engine::GameObject* object : window) {
        SCOPED_TRACE(object->name() + " at slot " + std::to_string(slot));
        // Even slots must be landable and odd ones a gap or a spike, so two untouchable slots
        // never follow each other.
        EXPECT_TRUE((slot % 2 == 0 ? touchable : untouchable).count(object->name()));
        EXPECT_FLOAT_EQ(object->transform().position().x, 4.0f * static_cast<float>(slot));
        // A gap has no Platform component and no height to check, so the limits apply to platforms
        // and spikes.
        if (object->GetComponent<Platform>()) {
            EXPECT_GE(object->transform().position().y, ItemPools::ENDLESS_MIN_HEIGHT);
            EXPECT_LE(object->transform().position().y, ItemPools::ENDLESS_MAX_HEIGHT);
        }
        ++slot;
    }
}

TEST_F(LevelManagerTest, TheEndlessStartIsAStaticPlatformAtHeightZeroWithTheTopGlow) {
    Load("", /*endless=*/true);
    // Slot 3 is odd and would be a gap or a spike by the alternation, and no glow is asked for.
    // The endless start overrides both, so the bird has somewhere to stand.
    Level().GenerateInitialPlatforms(3, false, false);
    Platform* start = PlatformAtSlot(3);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->name(), "Platform static");
    EXPECT_EQ(start->transform().position(), engine::Vector3(12.0f, 0.0f, 0.0f));
    EXPECT_TRUE(start->TopGlow->activeSelf());
}

TEST_F(LevelManagerTest, TheEndlessLayoutRepeatsForTheSameSeed) {
    auto layout = [this] {
        // Seeded again on each run, before anything is drawn; without this the second run would
        // carry on from where the first left the generator.
        engine::Random::InitState(7);
        Load("", true);
        Level().GenerateInitialPlatforms(0, false, false);
        std::vector<std::string> names;
        // Five rounds bring the count to 15, so slots 10 to 14 are compared. They come after all
        // the earlier draws, so a difference in the number of draws before them would tend to show
        // here too.
        for (int round = 0; round < 5; ++round) Level().SpawnNextItems();
        for (engine::GameObject* object : PlatformWindow())
            names.push_back(object->name() + "@" +
                            std::to_string(object->transform().position().y));
        return names;
    };
    EXPECT_EQ(layout(), layout());
}

}  // namespace
}  // namespace tovrin::test
