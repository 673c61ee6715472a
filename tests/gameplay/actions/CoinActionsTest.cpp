#include "gameplay/actions/CoinActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "frame/PoolSystem.h"
#include "frame/SingletonInstance.h"
#include "frame/SingletonMap.h"
#include "frame/actions/PhysicsCollisionCondition.h"
#include "frame/actions/PhysicsConditionArea.h"
#include "gameplay/actions/CoinItemCollectedEvent.h"
#include "gameplay/actions/Pickup.h"
#include "gameplay/level/LevelItemPoolNames.h"
#include "scenes/gameplay/items/ItemPools.h"
#include "tests/gameplay/level/LevelTestSupport.h"
#include "tests/progress/user/PlayerProgressTestSupport.h"

namespace tovrin::test {
namespace {

/// Coins with the player's record, the reward router and an attempt in play.
class CoinActionsTest : public tovrin::test::PlayerProgressTest {
  protected:
    CoinActionsTest() {
        test::ClearGameplayRegistries();
        engine::EngineSettings settings;
        settings.frameTime = 0.02;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        StartEngine(settings);
        ItemPools::BuildPoolSystem();
        engine_->RunFrames(1);
        user = &StartUser();
        rewards.Init();
        // The manager is given the address of a fixture member, so it must be cleared before that
        // member is gone.
        RewardManager::SetRewardSystem(&rewards);
        // The attempt starts without stars, which is why the tests can compare the total directly:
        // one coin makes 3.
        LevelProgressListener::SetLevelProgress(9, 1, 0, 3);
        CoinItemCollectedEvent::AddObserver(record_);
    }
    // The engine is reset here by hand because it belongs to the base class. Left alone, it would
    // outlive this class's members, and its objects could then be torn down after the reward
    // system and the observer are gone.
    ~CoinActionsTest() override {
        CoinItemCollectedEvent::RemoveObserver(record_);
        RewardManager::ClearRewardSystem(&rewards);
        engine_.reset();
        test::ClearGameplayRegistries();
    }

    // The pool and the spawned copy are both dereferenced unchecked, which relies on the pools
    // built in the constructor.
    Poolable& SpawnCoin(engine::Vector2 at) {
        return *EagerPoolSystem::FindPool(LevelItemPoolNames::COIN)->Spawn(at);
    }
    /// A stand-in bird flying right through `y` from x = -2.
    engine::GameObject& FlyingBird(float y) {
        engine::GameObjectDef def;
        def.name = "Bird";
        def.tag = "Player";
        // The object's origin is at the bird's feet. Lowering it by one radius while the collider
        // is raised by one radius puts the centre of the circle exactly at y.
        def.localPosition = {-2.0f, y - test::kBirdRadius, 0.0f};
        engine::GameObject& bird = engine::GameObject::Create(def);
        engine::Rigidbody2DDef body;
        body.gravityScale = 0.0f;
        // With no gravity the path is a straight line. Sixty frames of 0.02 seconds are 1.2
        // seconds, so the bird travels 6 units, from x -2 to 4, and passes a target at x 0 on the
        // way.
        body.velocity = {5.0f, 0.0f};
        body.collisionDetectionMode = engine::CollisionDetectionMode2D::Continuous;
        bird.AddComponent<engine::Rigidbody2D>(body);
        engine::CircleCollider2DDef circle;
        circle.radius = test::kBirdRadius;
        circle.offset = {0.0f, test::kBirdRadius};
        bird.AddComponent<engine::CircleCollider2D>(circle);
        return bird;
    }

    UserData* user = nullptr;
    RewardSystem rewards;
    std::vector<std::string> collected;

  private:
    // An entry reads "Coin:3", the sender's name and the star reward, or "none:3" when the event
    // has no sender.
    ObserverAction<CoinItemCollectedEvent> record_{[this](CoinItemCollectedEvent& event) {
        collected.push_back((event.Sender ? event.Sender->name() : std::string("none")) + ":" +
                            std::to_string(event.StarReward));
    }};
};

TEST_F(CoinActionsTest, FlyingThroughACoinCollectsItOnce) {
    const std::int32_t coinsBefore = user->Coins();
    Poolable& coin = SpawnCoin({0.0f, 2.0f});
    FlyingBird(2.0f);
    engine_->RunFrames(60);
    EXPECT_FALSE(coin.gameObject().activeSelf()) << "back in its pool";
    // Comparing the whole list also catches a second event for the same coin, not just a wrong
    // name or reward.
    EXPECT_EQ(collected, std::vector<std::string>{"Coin:3"});
    EXPECT_EQ(user->Coins(), coinsBefore + 1) << "CoinHitRewardAmount";
    EXPECT_EQ(LevelProgressListener::CollectedStars(), 3) << "the coin's StarReward";
}

TEST_F(CoinActionsTest, EveryCopyOfThePoolCanBeCollectedAgainWhenSpawnedAgain) {
    // Two rounds through the pool's five copies: each comes back armed.
    for (std::size_t round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        SpawnCoin({0.0f, 2.0f});
        engine::GameObject& bird = FlyingBird(2.0f);
        engine_->RunFrames(60);
        EXPECT_EQ(collected.size(), round);
        // Leaves a single bird per round, so each new entry comes from the coin just spawned.
        engine::DestroyImmediate(bird);
    }
    // Ten rounds at 3 stars each.
    EXPECT_EQ(LevelProgressListener::CollectedStars(), 30);
}

TEST_F(CoinActionsTest, ABirdPassingAboveACoinLeavesIt) {
    Poolable& coin = SpawnCoin({0.0f, 2.0f});
    FlyingBird(3.0f);
    engine_->RunFrames(60);
    EXPECT_TRUE(coin.gameObject().activeSelf());
    EXPECT_TRUE(collected.empty());
}

TEST_F(CoinActionsTest, WithoutTheCoinRewardTheCoinStillGoesCountsAndIsAnnounced) {
    const std::int32_t coinsBefore = user->Coins();
    Poolable& coin = SpawnCoin({0.0f, 2.0f});
    auto& area = *coin.GetComponent<PhysicsConditionArea>();
    // Expects the hit action to be the first one in the coin's area; the cast gives null for
    // another type, and the assertion then stops the test.
    auto* hit = dynamic_cast<CoinItemHitAction*>(area.Actions_.front().get());
    ASSERT_NE(hit, nullptr);
    // Switches off the payment for this spawned coin before the bird reaches it. Despawning, the
    // event and the stars must not depend on the flag.
    hit->IncreaseUserCoinOnHit = false;
    FlyingBird(2.0f);
    engine_->RunFrames(60);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    EXPECT_EQ(collected.size(), 1u);
    EXPECT_EQ(LevelProgressListener::CollectedStars(), 3);
    EXPECT_EQ(user->Coins(), coinsBefore);
}

TEST_F(CoinActionsTest, TheCollectedActionCountsAndAnnouncesOrFailsWithoutACoin) {
    Poolable& coin = SpawnCoin({10.0f, 2.0f});
    auto& condition = coin.gameObject().AddComponent<PhysicsCollisionCondition>();
    auto& action = condition.AddAction<CoinItemCollectedAction>();
    // No touched object is passed, so the action has to find the coin through its own owner.
    condition.ExecuteAllActions(nullptr);
    EXPECT_EQ(LevelProgressListener::CollectedStars(), 3);
    EXPECT_EQ(collected, std::vector<std::string>{"Coin:3"});
    EXPECT_TRUE(action.Result());

    engine::GameObject& plain = engine::GameObject::Create("Plain");
    auto& bare =
        plain.AddComponent<PhysicsCollisionCondition>().AddAction<CoinItemCollectedAction>();
    // The same call on an object that is no coin must report failure through Result.
    plain.GetComponent<PhysicsCollisionCondition>()->ExecuteAllActions(nullptr);
    EXPECT_FALSE(bare.Result());
}

TEST_F(CoinActionsTest, APickupOfTypeCoinPaysItsValueAndOtherTypesChangeNothing) {
    engine::GameObject& systemObject = engine::GameObject::Create("Pickups");
    auto& system = systemObject.AddComponent<PickupSystem>();
    // The pickups below are never handed the system; registering it as the singleton is the only
    // link made here, so it comes before them.
    SingletonInstance::RegisterOnObject(system, false);
    const struct {
        PickupType type;
        std::int32_t value;
        std::int32_t gained;
    } rows[] = {{PickupType::Custom, 5, 0}, {PickupType::Coin, 5, 5}};
    // The custom type carries the same value of 5 as the coin type, so a gain of 0 shows that the
    // type decides and not the value.
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        const std::int32_t before = user->Coins();
        engine::GameObject& gem = engine::GameObject::Create("Gem");
        engine::CircleCollider2DDef circle;
        // A trigger reports the contact without stopping the bird.
        circle.isTrigger = true;
        gem.AddComponent<engine::CircleCollider2D>(circle);
        auto& pickup = gem.AddComponent<Pickup>();
        pickup.PickupType = row.type;
        pickup.PickupValue = row.value;
        gem.transform().SetPosition({0.0f, 2.0f, 0.0f});
        engine::GameObject& bird = FlyingBird(2.0f);
        engine_->RunFrames(60);
        EXPECT_EQ(user->Coins(), before + row.gained);
        engine::DestroyImmediate(bird);
        // A gem that was not consumed would still lie at the same spot and meet the bird of the
        // next row.
        engine::DestroyImmediate(gem);
    }
}

}  // namespace
}  // namespace tovrin::test
