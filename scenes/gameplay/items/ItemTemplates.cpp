#include "scenes/gameplay/items/ItemTemplates.h"

#include <string>

#include "art/SpriteIds.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/Pool.h"
#include "frame/actions/PhysicsCollisionCondition.h"
#include "frame/actions/PhysicsConditionArea.h"
#include "gameplay/actions/CoinActions.h"
#include "gameplay/actions/CoinLevelItem.h"
#include "gameplay/actions/GenericActions.h"
#include "gameplay/actions/PlatformActions.h"
#include "gameplay/camera/CameraBoundaryHandler.h"
#include "gameplay/level/LevelItemPoolNames.h"
#include "gameplay/level/PlatformSlideAnimation.h"
#include "gameplay/platforms/Platform.h"
#include "gameplay/platforms/PlatformMovement.h"
#include "scenes/GameAudio.h"
#include "scenes/gameplay/items/ItemDimensions.h"

namespace tovrin {
namespace {

constexpr const char* PLATFORM_TAG = "Platform";
constexpr const char* PLAYER_TAG = "Player";
/// Sorting order of level items (in front of the background, behind the bird).
constexpr int ITEM_SORTING_ORDER = 10;

using Builder = std::function<void(engine::GameObject& root)>;

/// A template whose root, named `name` and tagged `tag`, carries an inactive-at-start
/// Poolable; `build` adds the rest.
engine::Template Pooled(std::string name, std::string tag, Builder build) {
    return engine::Template(
        name, [name, tag, build](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObjectDef def;
            def.name = name;
            def.tag = tag;
            engine::GameObject& root = at.CreateRoot(def);
            root.AddComponent<Poolable>().ActiveOnInitialize_ = false;
            if (build)
                build(root);
            return root;
        });
}

engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector3 at = {}) {
    engine::GameObjectDef def;
    def.name = name;
    def.parent = &parent.transform();
    def.localPosition = at;
    return engine::GameObject::Create(def);
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view sprite,
                                  engine::SpriteDrawMode mode, engine::Vector2 size,
                                  int order = ITEM_SORTING_ORDER) {
    engine::SpriteRendererDef def;
    def.sprite = std::string(sprite);
    def.drawMode = mode;
    def.size = size;
    def.sortingOrder = order;
    return object.AddComponent<engine::SpriteRenderer>(def);
}

/// The bird's touch runs the platform's own reactions (its landing is judged by the bird).
PhysicsCollisionCondition& AddTouchCondition(engine::GameObject& root) {
    auto& condition = root.AddComponent<PhysicsCollisionCondition>();
    condition.EvenType_ = CollisionEventType::Enter;
    condition.FilterByTag_ = true;
    condition.FilterTag_ = PLAYER_TAG;
    return condition;
}

/// Root of every platform kind: a kinematic body, a box hanging below the origin (the top
/// surface), the sliced sprite on a child that can slide in, a hidden top glow.
Platform& BuildPlatformBody(engine::GameObject& root, PlatformType type, std::string_view sizeMark,
                            float width, std::string_view sprite) {
    engine::Rigidbody2DDef body;
    body.bodyType = engine::RigidbodyType2D::Kinematic;
    body.constraints = engine::RigidbodyConstraints2D::FreezeRotation;
    auto& rigidbody = root.AddComponent<engine::Rigidbody2D>(body);

    engine::BoxCollider2DDef box;
    box.size = {width, ItemDimensions::PLATFORM_THICKNESS};
    box.offset = {0.0f, -ItemDimensions::PLATFORM_THICKNESS * 0.5f};
    // Friction carries a bird standing on a moving platform along with it.
    box.material.friction = 1.0f;
    auto& collider = root.AddComponent<engine::BoxCollider2D>(box);

    engine::GameObject& visual = Child(root, "Visual");
    AddSprite(visual, sprite, engine::SpriteDrawMode::Sliced,
              {width, ItemDimensions::PLATFORM_THICKNESS});

    engine::GameObject& glow = Child(root, "TopGlow");
    AddSprite(glow, SpriteIds::kPerfectGlow, engine::SpriteDrawMode::Sliced,
              {width, ItemDimensions::PLATFORM_THICKNESS * 2.0f}, ITEM_SORTING_ORDER - 1);
    glow.SetActive(false);

    auto& platform = root.AddComponent<Platform>();
    platform.Type = type;
    platform.SizeMark = std::string(sizeMark);
    platform.Body = &rigidbody;
    platform.BodyCollider = &collider;
    platform.TopGlow = &glow;

    root.AddComponent<PlatformSlideAnimation>().Visual = &visual;
    // A rewarded landing pushes the camera's right boundary ahead of this platform.
    root.AddComponent<CameraBoundaryHandler>();
    AddTouchCondition(root).AddAction<SpawnPlatformAction>();
    return platform;
}

void AddMovement(engine::GameObject& root, MovementDirection direction) {
    auto& movement = root.AddComponent<PlatformMovement>();
    movement.Direction = direction;
    movement.BindToPoolable(*root.GetComponent<Poolable>());
}

std::string PlatformName(std::string_view pool) {
    return "Platform " + std::string(pool);
}

/// Spikes: a tiled row pointing up from the origin (the base); inversion turns it about the
/// origin so that it hangs down.
Platform& BuildSpike(engine::GameObject& root, PlatformType type) {
    engine::Rigidbody2DDef body;
    body.bodyType = engine::RigidbodyType2D::Kinematic;
    auto& rigidbody = root.AddComponent<engine::Rigidbody2D>(body);
    engine::BoxCollider2DDef box;
    box.size = {ItemDimensions::SPIKE_WIDTH, ItemDimensions::SPIKE_HEIGHT};
    box.offset = {0.0f, ItemDimensions::SPIKE_HEIGHT * 0.5f};
    auto& collider = root.AddComponent<engine::BoxCollider2D>(box);
    engine::GameObject& visual = Child(root, "Visual");
    AddSprite(visual, SpriteIds::kSpike, engine::SpriteDrawMode::Tiled,
              {ItemDimensions::SPIKE_WIDTH, ItemDimensions::SPIKE_HEIGHT});
    auto& platform = root.AddComponent<Platform>();
    platform.Type = type;
    platform.CanKillPlayer = true;
    platform.Body = &rigidbody;
    platform.BodyCollider = &collider;
    return platform;
}

}  // namespace

engine::Template ItemTemplates::StaticPlatform(std::string_view sizeMark) {
    const std::string mark(sizeMark);
    const std::string pool(LevelItemPoolNames::StaticPlatform(false, sizeMark));
    return Pooled(PlatformName(pool), PLATFORM_TAG, [mark](engine::GameObject& root) {
        BuildPlatformBody(root, PlatformType::Static, mark, ItemDimensions::PlatformWidth(mark),
                          SpriteIds::kPlatformStatic);
    });
}

engine::Template ItemTemplates::MovingPlatform(MovementDirection direction,
                                               std::string_view sizeMark) {
    const std::string mark(sizeMark);
    const std::string pool(
        LevelItemPoolNames::MovingPlatformPoolNameWithDirection(false, direction, sizeMark)
            .value_or("moving"));
    return Pooled(PlatformName(pool), PLATFORM_TAG, [mark, direction](engine::GameObject& root) {
        BuildPlatformBody(root, PlatformType::Moving, mark, ItemDimensions::PlatformWidth(mark),
                          SpriteIds::kPlatformMoving);
        AddMovement(root, direction);
    });
}

engine::Template ItemTemplates::FallingPlatform(std::string_view sizeMark) {
    const std::string mark(sizeMark);
    const std::string pool(LevelItemPoolNames::FallingPlatform(sizeMark));
    return Pooled(PlatformName(pool), PLATFORM_TAG, [mark](engine::GameObject& root) {
        Platform& platform =
            BuildPlatformBody(root, PlatformType::Falling, mark,
                              ItemDimensions::PlatformWidth(mark), SpriteIds::kPlatformFalling);
        // Once falling it is a dynamic body among dynamic ones (the bird on it): swept.
        platform.Body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        // The drop is armed once per spawn (the pool's deactivation re-arms it).
        auto& fall = AddTouchCondition(root);
        fall.HappenOnlyOnce_ = true;
        fall.AddAction<SetFallStateAction>();
    });
}

engine::Template ItemTemplates::Spike() {
    return Pooled(PlatformName(LevelItemPoolNames::SPIKE), PLATFORM_TAG,
                  [](engine::GameObject& root) { BuildSpike(root, PlatformType::Static); });
}

engine::Template ItemTemplates::MovingSpike(MovementDirection direction) {
    const std::string pool(
        LevelItemPoolNames::MovingSpikePlatformNameWithDirection(direction).value_or("spike"));
    return Pooled(PlatformName(pool), PLATFORM_TAG, [direction](engine::GameObject& root) {
        BuildSpike(root, PlatformType::Moving);
        AddMovement(root, direction);
    });
}

engine::Template ItemTemplates::GoalPlatform() {
    return Pooled(PlatformName(LevelItemPoolNames::GOAL), PLATFORM_TAG,
                  [](engine::GameObject& root) {
                      BuildPlatformBody(root, PlatformType::Goal, LevelItemPoolNames::MEDIUM,
                                        ItemDimensions::GOAL_WIDTH, SpriteIds::kPlatformGoal);
                      engine::GameObject& flag =
                          Child(root, "Flag", {ItemDimensions::GOAL_WIDTH * 0.5f - 0.3f, 0.0f});
                      AddSprite(flag, SpriteIds::kGoalFlag, engine::SpriteDrawMode::Simple,
                                {1.0f, 1.0f}, ITEM_SORTING_ORDER - 1);
                      AddTouchCondition(root).AddAction<GoalPlatformAction>();
                  });
}

engine::Template ItemTemplates::Space() {
    return Pooled("Space", "Untagged", {});
}

engine::Template ItemTemplates::Coin() {
    return Pooled("Coin", "Coin", [](engine::GameObject& root) {
        engine::CircleCollider2DDef circle;
        circle.radius = ItemDimensions::COIN_RADIUS;
        circle.isTrigger = true;
        root.AddComponent<engine::CircleCollider2D>(circle);
        engine::GameObject& visual = Child(root, "Visual");
        AddSprite(visual, SpriteIds::kCoinFrames[0], engine::SpriteDrawMode::Simple, {1.0f, 1.0f},
                  ITEM_SORTING_ORDER + 1);
        root.AddComponent<CoinLevelItem>();
        auto& area = root.AddComponent<PhysicsConditionArea>();
        area.EventType_ = ColliderEventType::Enter;
        area.FilterByTag_ = true;
        area.FilterTag_ = PLAYER_TAG;
        area.HappenOnlyOnce_ = true;
        area.AddAction<CoinItemHitAction>().PlayAudio.AudioName = GameAudioIds::COIN;
    });
}

engine::Template ItemTemplates::TutorialHand() {
    return Pooled("TutorialHand", "Untagged", [](engine::GameObject& root) {
        engine::GameObject& visual = Child(root, "Visual");
        AddSprite(visual, SpriteIds::kTutorialHand, engine::SpriteDrawMode::Simple, {1.0f, 1.0f},
                  ITEM_SORTING_ORDER + 2);
    });
}

engine::Template ItemTemplates::ForPool(std::string_view poolName) {
    using Names = LevelItemPoolNames;
    if (poolName == Names::STATIC)
        return StaticPlatform(Names::MEDIUM);
    if (poolName == Names::STATIC_SMALL)
        return StaticPlatform(Names::SMALL);
    if (poolName == Names::STATIC_LARGE)
        return StaticPlatform(Names::LARGE);
    if (poolName == Names::FALLING)
        return FallingPlatform(Names::MEDIUM);
    if (poolName == Names::FALLING_SMALL)
        return FallingPlatform(Names::SMALL);
    if (poolName == Names::FALLING_LARGE)
        return FallingPlatform(Names::LARGE);
    if (poolName == Names::MOVING_HORIZONTAL)
        return MovingPlatform(MovementDirection::Horizontal, Names::MEDIUM);
    if (poolName == Names::MOVING_HORIZONTAL_SMALL)
        return MovingPlatform(MovementDirection::Horizontal, Names::SMALL);
    if (poolName == Names::MOVING_HORIZONTAL_LARGE)
        return MovingPlatform(MovementDirection::Horizontal, Names::LARGE);
    if (poolName == Names::MOVING_VERTICAL)
        return MovingPlatform(MovementDirection::Vectircal, Names::MEDIUM);
    if (poolName == Names::MOVING_VERTICAL_SMALL)
        return MovingPlatform(MovementDirection::Vectircal, Names::SMALL);
    if (poolName == Names::MOVING_VERTICAL_LARGE)
        return MovingPlatform(MovementDirection::Vectircal, Names::LARGE);
    if (poolName == Names::SPIKE)
        return Spike();
    if (poolName == Names::MOVING_SPIKE_HORIZONTAL)
        return MovingSpike(MovementDirection::Horizontal);
    if (poolName == Names::MOVING_SPIKE_VERTICAL)
        return MovingSpike(MovementDirection::Vectircal);
    if (poolName == Names::GOAL)
        return GoalPlatform();
    if (poolName == Names::SPACE)
        return Space();
    if (poolName == Names::COIN)
        return Coin();
    if (poolName == Names::TUTORIAL_HAND)
        return TutorialHand();
    return {};
}

}  // namespace tovrin
