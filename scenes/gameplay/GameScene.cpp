#include "scenes/gameplay/GameScene.h"

#include <cstdint>
#include <string>

#include "art/SpriteIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/SingletonInstance.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/environment/GameplayFinalizerSystem.h"
#include "gameplay/environment/GameplayInitializerSystem.h"
#include "gameplay/environment/SceneObjectTag.h"
#include "gameplay/flow/GameStartHandler.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/flow/InitializeLevelProgress.h"
#include "gameplay/flow/InitializeUser.h"
#include "gameplay/flow/LevelCompleteHandler.h"
#include "gameplay/flow/ResetGameHandler.h"
#include "gameplay/level/LevelItemManager.h"
#include "gameplay/level/PlatformManager.h"
#include "gameplay/platforms/PreviewPlatform.h"
#include "gameplay/scoring/ScoreManager.h"
#include "gameplay/tutorial/TutorialSystem.h"
#include "remote/config/ConfigSystem.h"
#include "remote/config/EagerConfigSystem.h"
#include "scenes/GameAudio.h"
#include "scenes/gameplay/BirdSkins.h"
#include "scenes/gameplay/BirdTemplate.h"
#include "scenes/gameplay/CameraRig.h"
#include "scenes/gameplay/ParallaxBackgrounds.h"
#include "scenes/gameplay/items/BoundsTemplates.h"
#include "scenes/gameplay/items/EffectTemplates.h"
#include "scenes/gameplay/items/ItemDimensions.h"
#include "scenes/gameplay/items/ItemPools.h"
#include "ui/flow/GameplayUIEventHandler.h"
#include "ui/flow/LevelLaunchRunner.h"
#include "ui/tutorial/TutorialHandlingSystem.h"

namespace tovrin {
namespace {

/// Sorting order of world hints and effects above the level items.
constexpr int kHintSortingOrder = 50;
/// Seconds a collected coin stays visible where it was taken.
constexpr float kCoinCollectSeconds = 0.6f;
/// Columns of the level window per layer, and the window column whose landing slides it on.
constexpr std::int32_t kWindowColumns = 7;
constexpr std::int32_t kWindowColumnForNextSpawn = 4;

/// Registers `system` in the singleton map as part of the game scene.
template <class T>
T& Registered(T& system) {
    SingletonInstance::RegisterOnObject(system, false);
    return system;
}

engine::Template SpriteTemplate(std::string name, std::string_view sprite) {
    return engine::Template{
        name, [name, sprite](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot(name);
            engine::SpriteRendererDef def;
            def.sprite = std::string(sprite);
            def.sortingOrder = kHintSortingOrder;
            root.AddComponent<engine::SpriteRenderer>(def);
            return root;
        }};
}

/// The level window slides on when the bird lands four columns into it and lets go of its two
/// oldest columns: they then lie more than a slot behind the left edge of the view (which shows
/// 4.5 units behind the bird), also after the first level's flap lesson, which carries the bird
/// three slots at once while the camera window still holds the view near the start.
void SizeLevelWindow(LevelManager& level) {
    if (PlatformManager* platforms = level.PlatformManager.Get()) {
        platforms->Spawner.MaxSpawnedItems = kWindowColumns;
        platforms->ActivePlatformIndexForNextSpawn = kWindowColumnForNextSpawn;
    }
    for (LevelItemManager* layer :
         {level.CoinLevelItemManager.Get(), level.AccessoryLevelItemManager.Get()})
        if (layer)
            layer->Spawner.MaxSpawnedItems = kWindowColumns;
}

void BuildConfiguration() {
    engine::GameObject& object = engine::GameObject::Create("GameConfiguration");
    object.AddComponent<GameConfigurationSetup>();
    if (!EagerConfigSystem::Current())
        Registered(engine::GameObject::Create("ConfigSystem").AddComponent<ConfigSystem>());
}

/// The platform the bird stands on at the main screen, at the preview position.
void BuildPreviewPlatform() {
    engine::GameObjectDef def;
    def.name = "PreviewPlatform";
    def.tag = SceneObjectTag::PREVIEW_PLATFORM;
    def.localPosition = {GameConfiguration::Gameplay().LevelPreviewPositionX,
                         GameConfiguration::Gameplay().LevelPreviewPositionY, 0.0f};
    engine::GameObject& platform = engine::GameObject::Create(def);
    engine::Rigidbody2DDef body;
    body.bodyType = engine::RigidbodyType2D::Kinematic;
    platform.AddComponent<engine::Rigidbody2D>(body);
    engine::BoxCollider2DDef box;
    box.size = {ItemDimensions::MEDIUM_WIDTH, ItemDimensions::PLATFORM_THICKNESS};
    box.offset = {0.0f, -ItemDimensions::PLATFORM_THICKNESS * 0.5f};
    platform.AddComponent<engine::BoxCollider2D>(box);
    engine::SpriteRendererDef sprite;
    sprite.sprite = std::string(SpriteIds::kPlatformStatic);
    sprite.drawMode = engine::SpriteDrawMode::Sliced;
    sprite.size = {ItemDimensions::MEDIUM_WIDTH, ItemDimensions::PLATFORM_THICKNESS};
    platform.AddComponent<engine::SpriteRenderer>(sprite);
    platform.AddComponent<PreviewPlatform>();
}

GameplayEnvironment& BuildEnvironment() {
    engine::GameObject& object = engine::GameObject::Create("GameplayEnvironment");
    auto& environment = Registered(object.AddComponent<GameplayEnvironment>());

    auto& initializer = object.AddComponent<GameplayInitializerSystem>();
    initializer.CreatePlayerOptions.PlayerPrefab = BirdTemplate::Create();
    initializer.CreatePlayerOptions.UsePersistentSkinID = true;
    initializer.CreateLevelBoundsOptions.LevelBoundsPrefab = BoundsTemplates::LevelBounds();
    initializer.CreateLevelBoundsOptions.DeathBoundsPrefab = BoundsTemplates::DeathBounds();
    initializer.CreateLevelBoundsOptions.BoundsOffsetTop = CameraRig::FOLLOW_RANGE_UP;
    initializer.CreateLevelBoundsOptions.BoundsOffsetX = CameraRig::FOLLOW_RANGE_X;
    initializer.CreateLevelCeilingOptions.SpawnCeiling = true;
    initializer.CreateLevelCeilingOptions.LevelCeilingPrefab = BoundsTemplates::LevelCeiling();
    initializer.CreateLevelCeilingOptions.OffsetY = CameraRig::CEILING_OFFSET_Y;

    auto& user = object.AddComponent<InitializeUser>();
    auto& progress = object.AddComponent<InitializeLevelProgress>();
    auto& tutorial = object.AddComponent<TutorialHandlingSystem>();
    auto& finalizer = object.AddComponent<GameplayFinalizerSystem>();
    // The user and the saved progress come first: the initializer picks the start background
    // from the world of the last saved progress. The finalizer points the camera at the level
    // bounds (the main screen's view); the tutorial's start of the first level comes after it,
    // so the camera then follows the bird as in any level.
    environment.Systems = {&user, &progress, &initializer, &finalizer, &tutorial};
    return environment;
}

GameplayManager& BuildGameplayManager() {
    engine::GameObject& object = engine::GameObject::Create("GameplayManager");
    auto& manager = Registered(object.AddComponent<GameplayManager>());
    manager.FlapTutorialTextPrefab = SpriteTemplate("FlapTutorialText", SpriteIds::kTutorialHand);
    manager.GlideTutorialTextPrefab = SpriteTemplate("GlideTutorialText", SpriteIds::kTutorialHand);
    manager.GoalPlatformGlow = EffectTemplates::GoalPlatformGlow();
    manager.PlatformLandHandler.AnimationHandler.LandEffectPrefab = EffectTemplates::LandDust();
    manager.PlatformLandHandler.GlowEffectHandler.GlowEffectPrefab = EffectTemplates::PerfectGlow();
    manager.PlatformLandHandler.AudioHandler.NormalLandingAudioAsset = GameAudioIds::LAND;
    manager.PlatformLandHandler.AudioHandler.PerfectLandingAudioAsset = GameAudioIds::LAND_PERFECT;
    manager.PlatformLandHandler.AudioHandler.GoalLandingAudioAsset = GameAudioIds::LAND_GOAL;
    manager.WinMusic = GameAudioIds::WIN;
    manager.CoinCollectAnimationHandler.CoinTemplate =
        SpriteTemplate("CollectedCoin", SpriteIds::kCoinFrames.front());
    manager.CoinCollectAnimationHandler.Duration = kCoinCollectSeconds;
    // The tutorial sits beside the manager with both hint templates.
    manager.TutorialSystem();
    return manager;
}

void BuildFlowHandlers() {
    engine::GameObject& object = engine::GameObject::Create("GameFlowHandlers");
    Registered(object.AddComponent<GameStartHandler>());
    Registered(object.AddComponent<ResetGameHandler>());
    Registered(object.AddComponent<ResetLevelHandler>());
    Registered(object.AddComponent<CloseLevelHandler>());
    Registered(object.AddComponent<LevelCompleteHandler>());
    Registered(object.AddComponent<GameplayUIEventHandler>());
    object.AddComponent<LevelLaunchRunner>();
}

}  // namespace

GameplaySceneObjects BuildGameplayScene() {
    GameplaySceneObjects made;
    BuildConfiguration();
    CameraRig::Create();
    BirdSkins::CreateSkinAssets();
    ParallaxBackgrounds::CreateBackgroundAssets();
    made.Levels = &ItemPools::BuildLevelItems();
    SizeLevelWindow(*made.Levels);
    Registered(engine::GameObject::Create("ScoreManager").AddComponent<ScoreManager>());
    BuildPreviewPlatform();
    made.Environment = &BuildEnvironment();
    made.Manager = &BuildGameplayManager();
    BuildFlowHandlers();
    return made;
}

}  // namespace tovrin
