#include "scenes/gameplay/BirdSkins.h"

#include <memory>

#include "art/SpriteIds.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/AssetManager.h"
#include "frame/SingletonInstance.h"
#include "gameplay/camera/CameraCullingMask.h"
#include "progress/skins/PlayerDeathAnimation.h"
#include "progress/skins/PlayerSkinAnimator.h"
#include "progress/skins/SkinManager.h"
#include "scenes/gameplay/BirdSpriteClipPlayer.h"

namespace tovrin {
namespace {

namespace ids = SpriteIds;

constexpr int kBirdSortingOrder = 20;

engine::AnimatorController SkinController(const std::string& palette) {
    using engine::AnimatorConditionMode;
    auto trigger = [](const char* name) {
        return engine::AnimatorParameterDef{.name = name,
                                            .type = engine::AnimatorParameterType::Trigger};
    };
    auto when = [](const char* parameter) {
        return std::vector<engine::AnimatorCondition>{
            {.mode = AnimatorConditionMode::If, .parameter = parameter}};
    };
    return std::make_shared<engine::AnimatorControllerDef>(engine::AnimatorControllerDef{
        .name = "Bird",
        .parameters = {trigger("Land"), trigger("Flap"), trigger("Die")},
        .states = {{.name = "Idle", .loop = true, .clip = ids::Bird(palette, ids::kBirdIdle)},
                   {.name = "Flap", .length = 0.15f, .clip = ids::Bird(palette, ids::kBirdFlapUp)},
                   {.name = "Fly", .loop = true, .clip = ids::Bird(palette, ids::kBirdFlapDown)},
                   {.name = "Land", .length = 0.2f, .clip = ids::Bird(palette, ids::kBirdLand)},
                   {.name = "Die", .loop = true, .clip = ids::Bird(palette, ids::kBirdDie)}},
        .defaultState = "Idle",
        .transitions = {{.to = "Die", .conditions = when("Die")},
                        {.to = "Flap", .conditions = when("Flap")},
                        {.to = "Land", .conditions = when("Land")},
                        {.from = "Flap", .to = "Fly", .hasExitTime = true},
                        {.from = "Land", .to = "Idle", .hasExitTime = true}},
    });
}

engine::Template DeathFxTemplate(const BirdSkinInfo& skin) {
    return engine::Template{
        "DeathFx_" + skin.SkinID,
        [tint = skin.Tint](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot(engine::GameObjectDef{
                .name = "DeathFx", .layer = CameraCullingMask::PLAYER, .active = false});
            root.AddComponent<engine::SpriteRenderer>(
                engine::SpriteRendererDef{.sprite = std::string(ids::kSparkle),
                                          .color = tint,
                                          .sortingOrder = kBirdSortingOrder + 1});
            root.AddComponent<PlayerDeathAnimation>().DeathDuration = BirdSkins::DEATH_FX_DURATION;
            return root;
        }};
}

std::shared_ptr<PlayerSkinAssetDefinition> SkinDefinition(const BirdSkinInfo& skin) {
    auto definition = std::make_shared<PlayerSkinAssetDefinition>();
    definition->SetAssetID(skin.SkinID);
    definition->AssetName_ = skin.Name;
    definition->IsCatalogueAsset_ = true;
    definition->AssetReference_ = std::string(BirdSkins::CATALOGUE_PREFIX) + skin.SkinID;
    definition->PreviewSpriteAssetReference_ = ids::Bird(skin.Palette, ids::kBirdIdle);
    return definition;
}

}  // namespace

engine::Template BirdSkins::SkinTemplate(const BirdSkinInfo& skin) {
    return engine::Template{
        "Skin_" + skin.SkinID, [skin](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot(engine::GameObjectDef{
                .name = "Skin_" + skin.Name, .layer = CameraCullingMask::PLAYER});
            auto& sprite = root.AddComponent<engine::SpriteRenderer>(
                engine::SpriteRendererDef{.sprite = ids::Bird(skin.Palette, ids::kBirdIdle),
                                          .color = skin.Tint,
                                          .sortingOrder = kBirdSortingOrder});
            auto& animator = root.AddComponent<engine::Animator>(SkinController(skin.Palette));
            root.AddComponent<BirdSpriteClipPlayer>(sprite, animator);
            auto& skinAnimator = root.AddComponent<PlayerSkinAnimator>();
            skinAnimator.Animator_ = &animator;
            skinAnimator.DeathFxPrefab_ = DeathFxTemplate(skin);
            return root;
        }};
}

void BirdSkins::RegisterTemplates() {
    for (const BirdSkinInfo& skin : ShippedBirdSkins()) {
        engine::AssetCatalogue::RegisterTemplate(std::string(CATALOGUE_PREFIX) + skin.SkinID,
                                                 SkinTemplate(skin));
    }
}

AssetManager& BirdSkins::CreateSkinAssets(engine::Transform* parent) {
    RegisterTemplates();
    engine::GameObject& object =
        engine::GameObject::Create(engine::GameObjectDef{.name = "SkinAssets", .parent = parent});
    auto database = std::make_shared<AssetDatabase>();
    database->DatabaseName_ = std::string(SkinManager::SKIN_ASSETS);
    for (const BirdSkinInfo& skin : ShippedBirdSkins()) database->Add(SkinDefinition(skin));
    auto& manager = object.AddComponent<AssetManager>();
    manager.Database_ = database;
    SingletonInstance::RegisterOnObject(manager, std::string(SkinManager::SKIN_ASSETS), false);
    return manager;
}

}  // namespace tovrin
