// The bird's remote tuning from its "Characters" row.

#include "gameplay/player/PlayerConfigHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "gameplay/environment/EntityIdentity.h"
#include "remote/config/ConfigResponseHandler.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

constexpr const char* kFullRow =
    "pk_CharacterID=2;CharacterName=canary;IsEnabled=1;MovementSpeed=6;LaunchForce=700;"
    "FlapForce=650;GlideVelocityX=4;GlideVelocityY=-2;GravityScale=3.5;Drag=0.5;Bouncy=0;"
    "Torque=-3;FreezeRotation=1;FlapMovementSpeed=9;";

class PlayerConfigHandlerTest : public test::BirdTest {
  protected:
    /// A bird named `skinID`, through its first frame (which applies its tuning).
    PlayerMovement& Bird(const std::string& skinID) {
        PlayerController& player = SpawnBird({0.0f, 5.0f, 0.0f});
        player.GetComponent<EntityIdentity>()->EntityID = skinID;
        Step();
        return *player.Movement;
    }
};

TEST_F(PlayerConfigHandlerTest, TheBirdsRowSetsItsForcesSpeedsGlideAndPhysics) {
    UseConfig({{"Characters", kFullRow}});
    PlayerMovement& movement = Bird("2");
    const PlayerMovementConfiguration& motion = movement.MovementConfiguration;
    EXPECT_FLOAT_EQ(motion.MovementSpeed, 6.0f);
    EXPECT_FLOAT_EQ(motion.LaunchForce, 700.0f);
    EXPECT_FLOAT_EQ(motion.FlapForce, 650.0f);
    EXPECT_FLOAT_EQ(motion.GlidingVelocityX, 4.0f);
    EXPECT_FLOAT_EQ(motion.GlidingVelocityY, -2.0f);
    EXPECT_FLOAT_EQ(movement.PhysicsConfiguration.GravityScale, 3.5f);
    EXPECT_FLOAT_EQ(movement.GravityScale(), 3.5f) << "the body's gravity follows";
    EXPECT_FLOAT_EQ(movement.PhysicsConfiguration.Drag, 0.5f);
    EXPECT_FALSE(movement.PhysicsConfiguration.IsBouncy);
    // Columns that are not applied.
    EXPECT_FLOAT_EQ(motion.FlapMovementSpeed, 5.0f);
    EXPECT_FLOAT_EQ(motion.Torque, -10.0f);
    EXPECT_FALSE(movement.PhysicsConfiguration.FreezeRotation);
}

struct RowCase {
    const char* name;
    std::string row;
    float launchForce;
    float flapForce;
    bool bouncy;
};

TEST_F(PlayerConfigHandlerTest, EmptyOrMissingColumnsSetTheirValuesToZero) {
    const RowCase cases[] = {
        {"empty LaunchForce", "pk_CharacterID=1;LaunchForce=;FlapForce=800;Bouncy=1;", 0.0f, 800.0f,
         true},
        {"unreadable FlapForce", "pk_CharacterID=1;LaunchForce=800;FlapForce=strong;Bouncy=1;",
         800.0f, 0.0f, true},
        {"no tuning columns", "pk_CharacterID=1;CharacterName=robin;", 0.0f, 0.0f, false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseConfig({{"Characters", c.row}});
        PlayerMovement& movement = Bird("1");
        EXPECT_FLOAT_EQ(movement.MovementConfiguration.LaunchForce, c.launchForce);
        EXPECT_FLOAT_EQ(movement.MovementConfiguration.FlapForce, c.flapForce);
        EXPECT_EQ(movement.PhysicsConfiguration.IsBouncy, c.bouncy);
    }
}

TEST_F(PlayerConfigHandlerTest, WithoutTheSystemTableOrRowTheSceneTuningStays) {
    PlayerMovement& noSystem = Bird("2");
    EXPECT_FLOAT_EQ(noSystem.MovementConfiguration.LaunchForce, 800.0f) << "no config system";

    UseConfig({{"Characters", kFullRow}});
    PlayerMovement& otherSkin = Bird("7");
    EXPECT_FLOAT_EQ(otherSkin.MovementConfiguration.LaunchForce, 800.0f) << "no row";

    UseConfig({{"GameConfig", "pk_ConfigKey=InitialCoins;ConfigValue=5;"}});
    PlayerMovement& noTable = Bird("2");
    EXPECT_FLOAT_EQ(noTable.MovementConfiguration.LaunchForce, 800.0f)
        << "a flight without the table must not zero the bird's tuning";
    EXPECT_FLOAT_EQ(noTable.GravityScale(), 4.5f);
}

TEST_F(PlayerConfigHandlerTest, ANewFlightIsAppliedWhenTheConfigurationReportsAnUpdate) {
    UseConfig({{"Characters", kFullRow}});
    PlayerMovement& movement = Bird("2");
    ASSERT_FLOAT_EQ(movement.MovementConfiguration.LaunchForce, 700.0f);
    UseFlight({{"Characters", "pk_CharacterID=2;LaunchForce=900;GravityScale=4;"}});
    EXPECT_FLOAT_EQ(movement.MovementConfiguration.LaunchForce, 700.0f)
        << "values are cached until the update";
    movement.GetComponent<ConfigResponseHandler>()->NotifyHandlers();
    EXPECT_FLOAT_EQ(movement.MovementConfiguration.LaunchForce, 900.0f);
    EXPECT_FLOAT_EQ(movement.GravityScale(), 4.0f);
}

TEST_F(PlayerConfigHandlerTest, EveryShippedCharacterFliesOnTheDefaultTuning) {
    const test::FlightRows rows = test::ShippedFlightRows("Characters");
    ASSERT_GE(rows.size(), 3u);
    UseConfig(rows);
    const PlayerMovementConfiguration motion{};
    const PlayerPhysicsConfiguration physics{};
    for (const char* skin : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(skin);
        PlayerMovement& movement = Bird(skin);
        EXPECT_FLOAT_EQ(movement.MovementConfiguration.MovementSpeed, motion.MovementSpeed);
        EXPECT_FLOAT_EQ(movement.MovementConfiguration.LaunchForce, motion.LaunchForce);
        EXPECT_FLOAT_EQ(movement.MovementConfiguration.FlapForce, motion.FlapForce);
        EXPECT_FLOAT_EQ(movement.MovementConfiguration.GlidingVelocityX, motion.GlidingVelocityX);
        EXPECT_FLOAT_EQ(movement.MovementConfiguration.GlidingVelocityY, motion.GlidingVelocityY);
        EXPECT_FLOAT_EQ(movement.PhysicsConfiguration.GravityScale, physics.GravityScale);
        EXPECT_FLOAT_EQ(movement.PhysicsConfiguration.Drag, physics.Drag);
        EXPECT_EQ(movement.PhysicsConfiguration.IsBouncy, physics.IsBouncy);
    }
}

}  // namespace
}  // namespace tovrin::test
