// What keeps the bird in the world: nothing falls through a platform even at five times the
// speeds the tuning allows, and a bird that leaves the level window by any side enters the
// death zone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/actions/PhysicsConditionArea.h"
#include "gameplay/level/CreateBoundsCommand.h"
#include "gameplay/level/DeathBounds.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/level/LevelItemPoolNames.h"
#include "scenes/gameplay/items/BoundsTemplates.h"
#include "tests/gameplay/actions/BirdLandingSupport.h"

namespace tovrin::test {
namespace {

/// Notes the object that fired the condition it sits in.
class NoteAction : public ActionBase {
  public:
    explicit NoteAction(std::shared_ptr<std::vector<std::string>> notes)
        : notes_(std::move(notes)) {}
    engine::Routine ExecuteAction(engine::Ref<engine::GameObject> other) override {
        notes_->push_back(other ? other->name() : "none");
        co_return;
    }

  private:
    std::shared_ptr<std::vector<std::string>> notes_;
};

class WorldEdgesTest : public test::BirdLandingTest {
  protected:
    WorldEdgesTest() { BuildLevel(); }
};

TEST_F(WorldEdgesTest, NothingPassesThroughAPlatformAtFiveTimesTheNormalSpeed) {
    // The fastest the bird moves: 5 units/s forwards, 16 up after a flap, about 45 down at
    // the end of a long fall. Five times that, against every landable template.
    const std::string_view pools[] = {
        LevelItemPoolNames::STATIC_SMALL,
        LevelItemPoolNames::STATIC,
        LevelItemPoolNames::STATIC_LARGE,
        LevelItemPoolNames::FALLING_SMALL,
        LevelItemPoolNames::MOVING_HORIZONTAL,
        LevelItemPoolNames::MOVING_VERTICAL_SMALL,
        LevelItemPoolNames::GOAL,
    };
    const engine::Vector2 velocities[] = {{0.0f, -225.0f}, {25.0f, -225.0f}, {-25.0f, -80.0f}};
    for (std::string_view pool : pools) {
        for (engine::Vector2 velocity : velocities) {
            SCOPED_TRACE(std::string(pool) + " at (" + std::to_string(velocity.x) + ", " +
                         std::to_string(velocity.y) + ")");
            Poolable* platform = EagerPoolSystem::FindPool(pool)->Spawn({0.0f, 0.0f});
            // A mover starts its sweep where it was placed: aim at where it is now.
            const engine::Vector3 top = platform->transform().position();
            // Started 3 units above the top, aimed at the middle of the platform.
            const float lead = velocity.x * (3.0f / -velocity.y);
            engine::GameObject& bird = Bird({top.x - lead, top.y + 3.0f}, velocity);
            RunFrames(10);
            // On the surface (a moving body trails its tweened transform by up to one frame),
            // never inside or below the platform.
            EXPECT_GT(bird.transform().position().y, platform->transform().position().y - 0.15f)
                << "the bird passed through";
            engine::DestroyImmediate(bird);
            platform->Despawn();
        }
    }
}

TEST_F(WorldEdgesTest, ABirdStandingOnAFallingPlatformFallsWithItWithoutSinkingIn) {
    Poolable* platform =
        EagerPoolSystem::FindPool(LevelItemPoolNames::FALLING)->Spawn({0.0f, 0.0f});
    engine::GameObject& bird = Bird({0.0f, 0.02f});
    RunFrames(5);
    platform->GetComponent<Platform>()->Body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    RunSeconds(1.0f);
    const float top = platform->transform().position().y;
    EXPECT_LT(top, -3.0f);
    EXPECT_NEAR(bird.transform().position().y, top, 0.1f);
}

class DeathZoneTest : public WorldEdgesTest {
  protected:
    DeathZoneTest() {
        CreateBoundsCommandOptions options;
        options.LevelBoundsPrefab = BoundsTemplates::LevelBounds();
        options.DeathBoundsPrefab = BoundsTemplates::DeathBounds();
        options.BoundsOffsetX = 2.0f;
        command_ = std::make_shared<CreateBoundsCommand>(options);
        command_->Execute();
        // Watch what enters the death zone beside its own game-over action.
        auto* area = command_->DeathBounds()->GetComponent<PhysicsConditionArea>();
        area->AddAction<NoteAction>(deaths);
        RunFrames(1);
    }

    std::shared_ptr<CreateBoundsCommand> command_;
    std::shared_ptr<std::vector<std::string>> deaths = std::make_shared<std::vector<std::string>>();
};

TEST_F(DeathZoneTest, TheBoundsCommandBuildsTheWindowAndItsDeathZoneAtThePreview) {
    LevelBounds* bounds = command_->LevelBounds();
    ASSERT_NE(bounds, nullptr);
    ASSERT_NE(command_->DeathBounds(), nullptr);
    EXPECT_TRUE(command_->IsCompleted());
    EXPECT_EQ(command_->DeathBounds()->transform().parent(), &bounds->transform());
    const engine::Bounds window = bounds->Bounds();
    EXPECT_FLOAT_EQ(window.size.x, 2.0f * (6.75f + 2.0f));
    EXPECT_FLOAT_EQ(window.size.y, 24.0f);
    EXPECT_TRUE(bounds->CompareTag("LevelBounds"));
}

TEST_F(DeathZoneTest, ABirdLeavingTheWindowByAnySideEntersTheDeathZone) {
    command_->LevelBounds()->MoveToPosition(6.0f);  // after a landing on the platform at x = 4
    RunFrames(1);
    struct Row {
        std::string side;
        engine::Vector2 start;
        engine::Vector2 velocity;
        float gravityScale;
    };
    const Row rows[] = {
        {"bottom", {4.0f, -3.0f}, {0.0f, 0.0f}, 4.5f},  // fell after a failed landing
        {"top", {4.0f, 8.0f}, {0.0f, 30.0f}, 0.0f},     // flapped up and up
        {"right", {14.0f, 0.0f}, {40.0f, 0.0f}, 0.0f},  // overshot every platform
        {"left", {0.0f, 0.0f}, {-40.0f, 0.0f}, 0.0f},   // went backwards
        {"fast bottom", {4.0f, -3.0f}, {0.0f, -225.0f}, 4.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.side);
        deaths->clear();
        engine::GameObject& bird = Bird(row.start, row.velocity, row.gravityScale);
        RunSeconds(1.5f);
        EXPECT_EQ(*deaths, std::vector<std::string>{"Bird"});
        engine::DestroyImmediate(bird);
    }
}

TEST_F(DeathZoneTest, InsideTheWindowNothingDiesAndTheDeathPointIsOnTheZone) {
    command_->LevelBounds()->MoveToPosition(6.0f);
    engine::GameObject& bird = Bird({4.0f, 2.0f}, {0.0f, 0.0f}, 0.0f);
    RunSeconds(1.0f);
    EXPECT_TRUE(deaths->empty());
    const DeathBounds& zone = *command_->DeathBounds();
    // The closest point of the zone to a bird below the window is right under it, on the
    // zone's inner edge.
    const engine::Vector2 below = zone.GetDeathPosition({4.0f, -20.0f});
    EXPECT_EQ(below, engine::Vector2(4.0f, -20.0f)) << "inside the zone: the bird's own place";
    const engine::Vector2 inside = zone.GetDeathPosition({4.0f, -5.0f});
    EXPECT_NEAR(inside.x, 4.0f, 1e-4f);
    EXPECT_NEAR(inside.y, -BoundsTemplates::DEATH_INNER_HALF_HEIGHT, 1e-4f);
    (void)bird;
}

}  // namespace
}  // namespace tovrin::test
