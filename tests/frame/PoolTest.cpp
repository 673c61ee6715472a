#include "frame/Pool.h"

#include <gtest/gtest.h>

#include "frame/PoolSystem.h"
#include "frame/SingletonInstance.h"
#include "tests/frame/FrameTestSupport.h"

namespace tovrin::test {
namespace {

engine::Template CoinTemplate(bool activeOnInitialize = true) {
    return engine::Template(
        "Coin", [activeOnInitialize](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot("Coin");
            root.AddComponent<Poolable>().ActiveOnInitialize_ = activeOnInitialize;
            return root;
        });
}

class PoolTest : public test::FrameTest {
  protected:
    Pool& MakePool(const char* name, int initialCount, engine::Template tpl = CoinTemplate()) {
        Pool& pool = engine::GameObject::Create(std::string("Pool ") + name).AddComponent<Pool>();
        pool.Name_ = name;
        pool.InitialCount_ = initialCount;
        pool.Poolable_ = std::move(tpl);
        return pool;
    }
    static size_t CoinCount() {
        return engine::FindObjectsOfType<Poolable>(/*includeInactive=*/true).size();
    }
};

TEST_F(PoolTest, ThreeUpFrontFourSpawnsMakeOneMoreAndAllFourComeBack) {
    Pool& pool = MakePool("coins", 3);
    pool.CreatePool();
    EXPECT_EQ(CoinCount(), 3u);
    EXPECT_EQ(pool.IdleCount(), 3u);
    std::vector<Poolable*> spawned;
    for (int i = 0; i < 4; ++i) spawned.push_back(pool.Spawn());
    EXPECT_EQ(CoinCount(), 4u);
    EXPECT_EQ(pool.IdleCount(), 0u);
    for (Poolable* p : spawned) p->Despawn();
    EXPECT_EQ(pool.IdleCount(), 4u);
    EXPECT_EQ(CoinCount(), 4u);
}

TEST_F(PoolTest, TheOldestReturnedCopyIsReusedFirst) {
    Pool& pool = MakePool("coins", 0);
    pool.CreatePool();
    Poolable* a = pool.Spawn();
    Poolable* b = pool.Spawn();
    b->Despawn();
    a->Despawn();
    EXPECT_EQ(pool.Spawn(), b);
    EXPECT_EQ(pool.Spawn(), a);
}

TEST_F(PoolTest, DespawningTwiceQueuesOnceAndFiresOnce) {
    Pool& pool = MakePool("coins", 1);
    pool.CreatePool();
    Poolable* coin = pool.Spawn();
    int spawned = 0;
    int despawned = 0;
    coin->Spawned().AddListener(PoolableEventHandler::Listener([&](Poolable&) { ++spawned; }));
    coin->Despawned().AddListener(PoolableEventHandler::Listener([&](Poolable&) { ++despawned; }));
    coin->Despawn();
    coin->Despawn();
    pool.Despawn(coin);
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(pool.IdleCount(), 1u);
    EXPECT_EQ(pool.Spawn(), coin);
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST_F(PoolTest, SpawnPlacesAndActivatesAndDespawnDeactivates) {
    Pool& pool = MakePool("coins", 1, CoinTemplate(/*activeOnInitialize=*/false));
    pool.CreatePool();
    EXPECT_EQ(engine::FindObjectsOfType<Poolable>().size(), 0u);  // made inactive
    Poolable* coin = pool.Spawn(engine::Vector2{3.0f, -2.0f});
    EXPECT_TRUE(coin->gameObject().activeSelf());
    EXPECT_EQ(coin->transform().position(), (engine::Vector3{3.0f, -2.0f, 0.0f}));
    coin->Despawn();
    EXPECT_FALSE(coin->gameObject().activeSelf());
    Poolable* again = pool.Spawn();
    EXPECT_EQ(again->transform().position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(PoolTest, FlagsOffLeaveTheActiveStateAlone) {
    Pool& pool = MakePool("coins", 1);
    pool.CreatePool();
    Poolable* coin = pool.Spawn();
    coin->DeactivateGameObjectOnDespawn_ = false;
    coin->ActivateGameObjectOnSpawn_ = false;
    coin->Despawn();
    EXPECT_TRUE(coin->gameObject().activeSelf());
    coin->gameObject().SetActive(false);
    pool.Spawn();
    EXPECT_FALSE(coin->gameObject().activeSelf());
}

TEST_F(PoolTest, WithoutATemplateThereIsNothingToSpawn) {
    Pool& pool = MakePool("empty", 3, engine::Template());
    pool.CreatePool();
    EXPECT_EQ(pool.IdleCount(), 0u);
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_EQ(pool.CreatePoolable(), nullptr);
    pool.Despawn(nullptr);  // harmless
}

TEST_F(PoolTest, ACopyThatBelongsToNoPoolIgnoresDespawn) {
    Poolable& loose = engine::GameObject::Create("loose").AddComponent<Poolable>();
    loose.Despawn();
    EXPECT_TRUE(loose.gameObject().activeSelf());
}

TEST_F(PoolTest, ACopyDestroyedWhileIdleIsSkipped) {
    Pool& pool = MakePool("coins", 2);
    pool.CreatePool();
    Poolable* first = pool.Spawn();
    first->Despawn();
    engine::DestroyImmediate(first->gameObject());
    Poolable* next = pool.Spawn();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsAlive());
}

class PoolSystemTest : public PoolTest {
  protected:
    PoolSystemTest() {
        engine::GameObject& object = engine::GameObject::Create("Pools");
        system_ = &object.AddComponent<PoolSystem>();
        SingletonInstance::RegisterOnObject(*system_);
        system_->Pools_.push_back(&MakePool("coins", 2));
        system_->Pools_.push_back(nullptr);  // an empty slot is skipped
        system_->Pools_.push_back(&MakePool("spikes", 1));
    }
    PoolSystem* system_;
};

TEST_F(PoolSystemTest, PoolsAreCreatedOnTheFirstFrameAndOnlyOnce) {
    EXPECT_FALSE(system_->PoolsCreated());
    engine().Step();
    EXPECT_TRUE(system_->PoolsCreated());
    EXPECT_EQ(CoinCount(), 3u);
    system_->CreatePools();
    EXPECT_EQ(CoinCount(), 3u);
}

TEST_F(PoolSystemTest, NamesFindTheirPoolsAndUnknownNamesYieldNothing) {
    engine().Step();
    EXPECT_EQ(system_->FindPool("spikes")->Name(), "spikes");
    EXPECT_EQ(EagerPoolSystem::FindPool("coins"), system_->FindPool("coins"));
    EXPECT_EQ(system_->FindPool("Coins"), nullptr);
    EXPECT_EQ(system_->Spawn("lava"), nullptr);
    Poolable* spike = system_->Spawn("spikes", engine::Vector2{1.0f, 1.0f});
    ASSERT_NE(spike, nullptr);
    system_->Despawn("lava", spike);  // unknown: nothing
    EXPECT_TRUE(spike->gameObject().activeSelf());
    system_->Despawn("spikes", spike);
    EXPECT_FALSE(spike->gameObject().activeSelf());
}

TEST_F(PoolSystemTest, WithoutARegisteredSystemTheFrontFindsNothing) {
    engine::DestroyImmediate(system_->gameObject());
    EXPECT_EQ(EagerPoolSystem::Current(), nullptr);
    EXPECT_EQ(EagerPoolSystem::FindPool("coins"), nullptr);
}

}  // namespace
}  // namespace tovrin::test
