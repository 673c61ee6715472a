/*
 * Runs moving platforms and spikes through real engine frames and checks where they are at known
 * times. Most tests build a pool from an item template and spawn a copy, which starts the
 * movement; giving the copy back stops it. The sweep is centred on the spawn point, so a copy
 * jumps to one end of its range at once and then travels to the other end and back.
 */
#include "gameplay/platforms/PlatformMovement.h"

#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "frame/Pool.h"
#include "gameplay/level/LevelItemPoolNames.h"
#include "scenes/gameplay/items/ItemTemplates.h"
#include "tests/gameplay/level/LevelTestSupport.h"

namespace tovrin::test {
namespace {

class PlatformMovementTest : public test::GameplayTest {
  protected:
    // CreatePool takes no arguments, so the name, template and count have to be in the fields
    // before it is called.
    Pool& MakePool(std::string_view name) {
        Pool& pool = engine::GameObject::Create("Pool").AddComponent<Pool>();
        pool.Name_ = std::string(name);
        pool.Poolable_ = ItemTemplates::ForPool(name);
        pool.InitialCount_ = 1;
        pool.CreatePool();
        return pool;
    }
};

TEST_F(PlatformMovementTest, AMoverSweepsItsRangeCentredOnWhereItWasPlacedThereAndBack) {
    // Without a configuration the sweep is 4 units in 1 s per leg.
    struct Row {
        std::string_view pool;
        engine::Vector3 start, end;
    };
    // All are spawned at (8, 1). Half of the 4 unit range lies on either side, so x runs from 6 to
    // 10 for the horizontal one and y from -1 to 3 for the vertical ones.
    const Row rows[] = {
        {LevelItemPoolNames::MOVING_HORIZONTAL, {6.0f, 1.0f, 0.0f}, {10.0f, 1.0f, 0.0f}},
        {LevelItemPoolNames::MOVING_VERTICAL_LARGE, {8.0f, -1.0f, 0.0f}, {8.0f, 3.0f, 0.0f}},
        {LevelItemPoolNames::MOVING_SPIKE_VERTICAL, {8.0f, -1.0f, 0.0f}, {8.0f, 3.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.pool));
        Poolable* mover = MakePool(row.pool).Spawn({8.0f, 1.0f});
        auto* movement = mover->GetComponent<PlatformMovement>();
        ASSERT_NE(movement, nullptr);
        EXPECT_TRUE(movement->IsMoving()) << "the pool's spawn hook starts it";
        // No frame has run yet: the jump to the start of the sweep is part of spawning.
        EXPECT_EQ(mover->transform().position(), row.start);
        RunSeconds(1.0f);
        EXPECT_NEAR((mover->transform().position() - row.end).magnitude(), 0.0f, 1e-3f);
        RunSeconds(1.0f);
        EXPECT_NEAR((mover->transform().position() - row.start).magnitude(), 0.0f, 1e-3f);
        // 2.5 s in all is half way through the third leg, where the mover passes the middle of its
        // range.
        RunSeconds(0.5f);
        EXPECT_NEAR((mover->transform().position() - (row.start + row.end) * 0.5f).magnitude(),
                    0.0f, 1e-3f);
        mover->Despawn();
        EXPECT_FALSE(movement->IsMoving()) << "the pool's despawn hook stops it";
        // A tween left on the transform would go on moving the copy while it lies in the pool.
        EXPECT_FALSE(engine::Tweens::IsTweening(mover->transform()));
    }
}

TEST_F(PlatformMovementTest, MoveWhileMovingAndStopWhileStillAreIgnored) {
    Poolable* mover = MakePool(LevelItemPoolNames::MOVING_HORIZONTAL).Spawn({8.0f, 0.0f});
    auto* movement = mover->GetComponent<PlatformMovement>();
    RunSeconds(0.25f);
    const engine::Vector3 here = mover->transform().position();
    movement->Move();  // ignored: does not re-centre on the current position
    // Re-centring would show here without a frame, as Move would jump to 2 units left of the
    // current position.
    EXPECT_EQ(mover->transform().position(), here);
    movement->StopMoving();
    movement->StopMoving();
    // Long enough for a tween that survived the stop to carry the mover visibly away.
    RunSeconds(0.5f);
    EXPECT_EQ(mover->transform().position(), here);
}

TEST_F(PlatformMovementTest, DirectionsWithoutAnAxisHaveNoRange) {
    engine::GameObject& object = engine::GameObject::Create("Slanted");
    auto& movement = object.AddComponent<PlatformMovement>();
    for (MovementDirection direction :
         {MovementDirection::SlantUpperRight, MovementDirection::SlantLowerLeft}) {
        movement.Direction = direction;
        EXPECT_FLOAT_EQ(movement.MovementValue(), 0.0f);
    }
    // The same component now reports the defaults, so the range follows the current Direction and
    // is not fixed by an earlier reading.
    movement.Direction = MovementDirection::Horizontal;
    EXPECT_FLOAT_EQ(movement.MovementValue(), 4.0f);
    EXPECT_FLOAT_EQ(movement.MovementSpeed(), 1.0f);
}

TEST_F(PlatformMovementTest, AMoverCarriesTheBirdStandingOnIt) {
    Poolable* mover = MakePool(LevelItemPoolNames::MOVING_HORIZONTAL).Spawn({8.0f, 0.0f});
    engine::GameObject& bird = Bird({6.0f, 0.05f});  // on the mover's start
    RunSeconds(0.5f);
    EXPECT_NEAR(bird.transform().position().y, 0.0f, 0.05f) << "it stands on the top surface";
    // After half a leg the mover has gone from x = 6 to about 8. The bird started at 6, so passing
    // 6.5 shows it was carried, with slack for some lag.
    EXPECT_GT(bird.transform().position().x, 6.5f) << "and is carried along";
    (void)mover;
}

}  // namespace
}  // namespace tovrin::test
