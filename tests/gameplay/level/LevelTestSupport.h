#pragma once
// Test support for level construction and landings: a fresh engine stepping physics once a
// frame (0.02 s) with a fixed seed, the frame's registries emptied around each test, the game
// scene's real item pools and level manager, small levels written as level codes, and a
// stand-in bird: a dynamic circle tagged "Player" whose origin is at its feet.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelConfigParser.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/EventCenter.h"
#include "frame/ObservingSystem.h"
#include "frame/PoolSystem.h"
#include "frame/ServiceLocator.h"
#include "frame/SingletonMap.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/platforms/Platform.h"
#include "scenes/gameplay/items/ItemPools.h"

namespace tovrin::test {

/// The stand-in bird's collider radius (the bird's own is comparable).
inline constexpr float kBirdRadius = 0.3f;

/// Empties the process-wide registries the gameplay systems use. (Not through the frame's
/// test support: its global context brings in the store-platform enum tovrin::Platform,
/// which clashes with the platform component.)
inline void ClearGameplayRegistries() {
    EventCenter::Clear();
    ObservingSystem::Clear();
    SingletonMap::Clear();
}

class GameplayTest : public ::testing::Test {
  protected:
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.frameTime = 0.02;  // one physics step per frame
        settings.seed = 42;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        return settings;
    }

    GameplayTest() { ClearGameplayRegistries(); }
    ~GameplayTest() override {
        engine_.reset();
        ClearGameplayRegistries();
    }

    engine::Engine& engine() { return *engine_; }
    void RunFrames(int frames) { engine_->RunFrames(frames); }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    /// The game scene's pools and level manager, started (pools made, names resolved).
    LevelManager& BuildLevel() {
        level_ = &ItemPools::BuildLevelItems();
        RunFrames(1);
        return *level_;
    }
    LevelManager& Level() { return *level_; }
    PlatformManager& Platforms() { return *level_->PlatformManager; }
    LevelItemManager& Coins() { return *level_->CoinLevelItemManager; }
    LevelItemManager& Accessories() { return *level_->AccessoryLevelItemManager; }

    /// Makes the level code the current level and hands its layers to the managers.
    void Load(std::string_view levelCode, bool endless = false) {
        LevelDefinition definition = LevelConfigParser::Parse(levelCode);
        definition.IsEndless = endless;
        level_->SetCurrentLevel(std::move(definition));
        level_->SetupLayers();
    }

    /// The platform-layer objects in the window, oldest first (gaps included).
    std::vector<engine::GameObject*> PlatformWindow() const {
        std::vector<engine::GameObject*> objects;
        for (const auto& item : level_->PlatformManager->Spawner.SpawnedItems) {
            if (item)
                objects.push_back(&item->gameObject());
        }
        return objects;
    }
    /// The Platform of the window's objects at slot `index`, or nullptr.
    Platform* PlatformAtSlot(std::int32_t index) const {
        for (engine::GameObject* object : PlatformWindow()) {
            Platform* platform = object->GetComponent<Platform>();
            if (platform && platform->Index == index)
                return platform;
        }
        return nullptr;
    }
    static std::vector<engine::GameObject*> ActiveObjects(const LevelItemSpawner& spawner) {
        std::vector<engine::GameObject*> objects;
        for (const auto& item : spawner.SpawnedItems) {
            if (item && item->gameObject().activeSelf())
                objects.push_back(&item->gameObject());
        }
        return objects;
    }

    /// A stand-in bird at `feet` (its origin is at its feet).
    engine::GameObject& Bird(engine::Vector2 feet, engine::Vector2 velocity = {},
                             float gravityScale = 4.5f) {
        engine::GameObjectDef def;
        def.name = "Bird";
        def.tag = "Player";
        def.localPosition = feet;
        engine::GameObject& bird = engine::GameObject::Create(def);
        engine::Rigidbody2DDef body;
        body.gravityScale = gravityScale;
        body.linearDrag = 1.0f;
        body.velocity = velocity;
        body.constraints = engine::RigidbodyConstraints2D::FreezeRotation;
        body.collisionDetectionMode = engine::CollisionDetectionMode2D::Continuous;
        bird.AddComponent<engine::Rigidbody2D>(body);
        engine::CircleCollider2DDef circle;
        circle.radius = kBirdRadius;
        circle.offset = {0.0f, kBirdRadius};
        circle.material.friction = 0.4f;
        bird.AddComponent<engine::CircleCollider2D>(circle);
        return bird;
    }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(Settings());
    LevelManager* level_ = nullptr;
};

}  // namespace tovrin::test
