/*
 * Covers the platform component, its landed event, the index marker and the names of the landing
 * states. The platform tests change position, rotation, scale, collider, glow and body type, then
 * check that only the intended part moved or that despawning into the pool put things back. The
 * event test sends one landing through two observers, the second of which throws. The remaining
 * tests need no pool.
 */
#include "gameplay/platforms/Platform.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/Pool.h"
#include "gameplay/environment/EntityIdentity.h"
#include "gameplay/level/LevelItemPoolNames.h"
#include "gameplay/platforms/PlatformLandedEvent.h"
#include "gameplay/platforms/SetPlatformIndex.h"
#include "scenes/gameplay/items/ItemTemplates.h"
#include "tests/gameplay/level/LevelTestSupport.h"

namespace tovrin::test {
namespace {

class PlatformTest : public test::GameplayTest {
  protected:
    // The pool holds a single copy, which lets a test despawn it and expect the very same object
    // from the next spawn.
    Pool& MakePool(std::string_view name) {
        Pool& pool = engine::GameObject::Create("Pool").AddComponent<Pool>();
        pool.Name_ = std::string(name);
        pool.Poolable_ = ItemTemplates::ForPool(name);
        pool.InitialCount_ = 1;
        pool.CreatePool();
        return pool;
    }
};

TEST_F(PlatformTest, InvertingTurnsThePlatformAboutItsOriginAndBack) {
    Poolable* spike = MakePool(LevelItemPoolNames::SPIKE).Spawn({8.0f, 5.0f});
    Platform* platform = spike->GetComponent<Platform>();
    platform->SetIsInverted(true);
    EXPECT_TRUE(platform->IsInverted());
    EXPECT_FLOAT_EQ(platform->transform().localRotation(), 180.0f);
    RunFrames(1);
    // The row of spikes now hangs below its base.
    const engine::Bounds hanging = platform->BodyCollider->bounds();
    // The base lies on the platform's origin at y = 5. A half turn about that origin leaves the
    // base at 5, so what was the lowest edge becomes the highest.
    EXPECT_NEAR(hanging.max().y, 5.0f, 1e-4f);
    EXPECT_LT(hanging.min().y, 5.0f - 0.4f);
    platform->SetIsInverted(false);
    EXPECT_FLOAT_EQ(platform->transform().localRotation(), 0.0f);
    EXPECT_NEAR(platform->BodyCollider->bounds().min().y, 5.0f, 1e-4f);
}

TEST_F(PlatformTest, GivingAFallenPlatformBackResetsIt) {
    Pool& pool = MakePool(LevelItemPoolNames::FALLING);
    Poolable* copy = pool.Spawn({12.0f, 1.0f});
    Platform* platform = copy->GetComponent<Platform>();
    // Glow, collider and body type are all moved away from their resting state, so that each check
    // after the despawn proves a real reset.
    platform->SetTopGlowEnabled(true);
    platform->SetColliderEnabled(false);
    platform->Body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    RunFrames(10);  // falling
    EXPECT_LT(platform->transform().position().y, 1.0f);

    copy->Despawn();
    EXPECT_EQ(platform->transform().position(), engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(platform->Body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_TRUE(platform->BodyCollider->enabled());
    EXPECT_FALSE(platform->TopGlow->activeSelf());

    // Spawned again it stays where it is put: no speed is left over from the fall.
    ASSERT_EQ(pool.Spawn({20.0f, 0.5f}), copy);
    // A kinematic body ignores gravity but still moves by its velocity, so speed kept from the
    // fall would shift it within these frames.
    RunFrames(10);
    EXPECT_EQ(platform->transform().position(), engine::Vector3(20.0f, 0.5f, 0.0f));
}

TEST_F(PlatformTest, TheSettersChangeOnlyTheirPartAndIgnoreMissingParts) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    // This component has no body, collider or glow assigned. Each setter, and the reset further
    // down, must cope with that.
    Platform& platform = bare.AddComponent<Platform>();
    platform.SetColliderEnabled(false);
    platform.SetTopGlowEnabled(true);
    platform.SetPlatformPosition({3.0f, 4.0f});
    platform.transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    // The x scale is replaced, not multiplied: 2 becomes 0.5 and not 1, while y = 3 and z = 1 stay
    // as they were.
    platform.SetPlatformScale(0.5f);
    EXPECT_EQ(bare.transform().position(), engine::Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(bare.transform().localScale(), engine::Vector3(0.5f, 3.0f, 1.0f));
    platform.ResetPlatform();
    EXPECT_EQ(bare.transform().position(), engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(PlatformTest, TheLandedEventCarriesTheLandingAndIsDisposedEvenWhenAnObserverFails) {
    engine::GameObject& sender = engine::GameObject::Create("Platform 3");
    PlatformLandedEvent* seen = nullptr;
    PlatformLandedEvent copy;
    // The fields are copied while the notification runs. Afterwards the kept pointer is only
    // compared with null and never read through.
    auto record = ObserverAction<PlatformLandedEvent>([&](PlatformLandedEvent& event) {
        seen = &event;
        copy.State = event.State;
        copy.Index = event.Index;
        copy.IsGoal = event.IsGoal;
        copy.SizeMark = event.SizeMark;
        copy.Type = event.Type;
        copy.Sender = event.Sender;
    });
    auto fail = ObserverAction<PlatformLandedEvent>([&](PlatformLandedEvent& event) {
        EXPECT_TRUE(event.Sender);
        throw std::runtime_error("observer failed");
    });
    // The recording observer is added first because the checks below need it to have run before
    // the other one's exception ends the notification.
    PlatformLandedEvent::AddObserver(record);
    PlatformLandedEvent::AddObserver(fail);
    EXPECT_THROW(PlatformLandedEvent::NotifyObservers(&sender, PlatformLandedState::Perfect, "l", 3,
                                                      PlatformType::Goal),
                 std::runtime_error);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(copy.State, PlatformLandedState::Perfect);
    EXPECT_EQ(copy.Index, 3);
    // No goal flag is passed in; it follows from the platform type Goal.
    EXPECT_TRUE(copy.IsGoal);
    EXPECT_EQ(copy.SizeMark, "l");
    EXPECT_EQ(copy.Sender.Get(), &sender);
    // Both lambdas belong to this test and the recording one refers to its locals, so they are
    // removed from the event before those go out of scope.
    PlatformLandedEvent::RemoveObserver(fail);
    PlatformLandedEvent::RemoveObserver(record);
}

TEST_F(PlatformTest, ThePlatformIndexGoesIntoTheIdentityOnTheFirstFrame) {
    engine::GameObject& object = engine::GameObject::Create("Marked");
    auto& identity = object.AddComponent<EntityIdentity>();
    // Index is assigned after the component has been added, so it cannot be read at the moment of
    // adding. The copy into the identity waits for the first frame, which the checks before and
    // after RunFrames pin down.
    object.AddComponent<SetPlatformIndex>().Index = 7;
    EXPECT_FALSE(identity.HasCustomData(PlatformCustomDataKey::INDEX));
    RunFrames(1);
    EXPECT_EQ(identity.GetCustomData<std::int32_t>(PlatformCustomDataKey::INDEX), 7);
}

TEST(PlatformLandedStateName, NamesEachStateForTheLandingToast) {
    EXPECT_EQ(PlatformLandedStateName(PlatformLandedState::Success), "Success");
    EXPECT_EQ(PlatformLandedStateName(PlatformLandedState::Failed), "Failed");
    EXPECT_EQ(PlatformLandedStateName(PlatformLandedState::Perfect), "Perfect");
}

}  // namespace
}  // namespace tovrin::test
