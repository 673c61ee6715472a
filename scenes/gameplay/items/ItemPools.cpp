#include "scenes/gameplay/items/ItemPools.h"

#include <string>

#include "content/levels/BuiltInLevelDatabases.h"
#include "engine/core/GameObject.h"
#include "frame/SingletonInstance.h"
#include "gameplay/level/LevelItemPoolNames.h"
#include "gameplay/level/PlatformRandomValueManager.h"
#include "scenes/gameplay/items/ItemTemplates.h"

namespace tovrin {

int ItemPools::InitialCount(std::string_view poolName) {
    using Names = LevelItemPoolNames;
    if (poolName == Names::STATIC || poolName == Names::COIN || poolName == Names::SPACE)
        return 5;
    if (poolName == Names::GOAL || poolName == Names::TUTORIAL_HAND)
        return 1;
    return 3;
}

PoolSystem& ItemPools::BuildPoolSystem() {
    engine::GameObject& holder = engine::GameObject::Create("LevelItemPools");
    auto& system = holder.AddComponent<PoolSystem>();
    for (std::string_view name : LevelItemPoolNames::ALL) {
        engine::GameObject& poolObject =
            engine::GameObject::Create("Pool " + std::string(name), holder.transform());
        auto& pool = poolObject.AddComponent<Pool>();
        pool.Name_ = std::string(name);
        pool.Poolable_ = ItemTemplates::ForPool(name);
        pool.InitialCount_ = InitialCount(name);
        system.Pools_.emplace_back(&pool);
    }
    SingletonInstance::RegisterOnObject(system, /*dontDestroyOnLoad=*/false);
    return system;
}

LevelManager& ItemPools::BuildLevelManager() {
    using Names = LevelItemPoolNames;
    engine::GameObject& holder = engine::GameObject::Create("LevelManager");
    auto& random = holder.AddComponent<PlatformRandomValueManager>();
    random.MinRandomYPosition = ENDLESS_MIN_HEIGHT;
    random.MaxRandomYPosition = ENDLESS_MAX_HEIGHT;

    auto& platforms = holder.AddComponent<PlatformManager>();
    platforms.RandomManager = &random;
    platforms.TouchablePlatformPoolNames = {
        std::string(Names::STATIC), std::string(Names::STATIC_SMALL),
        std::string(Names::STATIC_LARGE), std::string(Names::FALLING)};
    platforms.UntouchablePlatformPoolNames = {std::string(Names::SPACE), std::string(Names::SPIKE)};

    auto& coins = engine::GameObject::Create("CoinLayer", holder.transform())
                      .AddComponent<LevelItemManager>();
    coins.ItemPools = {{LevelItemType::Coin, std::string(Names::COIN), true, {}}};
    auto& accessories = engine::GameObject::Create("AccessoryLayer", holder.transform())
                            .AddComponent<LevelItemManager>();
    accessories.ItemPools = {
        {LevelItemType::TutorialHand, std::string(Names::TUTORIAL_HAND), true, {}},
        {LevelItemType::Coin, std::string(Names::COIN), true, {}}};

    auto& level = holder.AddComponent<LevelManager>();
    level.LevelDatabases = std::make_shared<const LevelDatabases>(BuiltInLevelDatabases::Create());
    level.PlatformManager = &platforms;
    level.CoinLevelItemManager = &coins;
    level.AccessoryLevelItemManager = &accessories;
    SingletonInstance::RegisterOnObject(level, /*dontDestroyOnLoad=*/false);
    return level;
}

LevelManager& ItemPools::BuildLevelItems() {
    BuildPoolSystem();
    return BuildLevelManager();
}

}  // namespace tovrin
