#include "scenes/gameplay/ParallaxBackgrounds.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/SpriteIds.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/AssetManager.h"
#include "frame/BehaviorBase.h"
#include "frame/SingletonInstance.h"
#include "gameplay/parallax/ParallaxBackgroundController.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "scenes/gameplay/CameraRig.h"

namespace tovrin {
namespace {

namespace ids = SpriteIds;

/// How far a background camera may trail the bird it follows within a frame, in world units.
constexpr float kFollowSlack = 1.0f;

/// Copies of a layer's sprite side by side so that it always fills the background cameras'
/// view. The cameras sit on the bird's x; a layer recentres on the bird by whole sprite widths
/// (ParallaxBackground::Tick, with the library sprite's width), so its centre may be up to one
/// sprite width away from it, and must then still reach half a view beyond on both sides.
float CoveringWidth(std::string_view spriteID, float nativeWidth) {
    const engine::SpriteInfo* sprite = engine::SpriteLibrary::Global().Find(spriteID);
    const float unit = sprite && sprite->worldSize().x > 0.0f ? sprite->worldSize().x : nativeWidth;
    const float halfView = CameraRig::ORTHOGRAPHIC_SIZE * CameraRig::ASPECT;
    return unit * std::ceil(2.0f * (halfView + unit + kFollowSlack) / unit);
}

struct BackgroundLayerDef {
    const char* name;
    std::string_view sprite;
    int layer;
    float multiplier;
    float bottom;       ///< local y of the layer's origin
    float nativeWidth;  ///< the sprite's width in world units (SpriteIds.h)
    float drawnHeight;
    engine::SpriteDrawMode mode;
};

const BackgroundLayerDef kLayers[] = {
    {"Sky", ids::kBackgroundSky, BackgroundLayers::SKY, ParallaxBackgrounds::SKY_MULTIPLIER,
     CameraRig::ORTHOGRAPHIC_SIZE, 2.56f, 2.0f * CameraRig::ORTHOGRAPHIC_SIZE,
     engine::SpriteDrawMode::Sliced},
    {"Far", ids::kBackgroundFar, BackgroundLayers::FAR, ParallaxBackgrounds::FAR_MULTIPLIER, 2.5f,
     10.24f, 3.2f, engine::SpriteDrawMode::Tiled},
    {"Near", ids::kBackgroundNear, BackgroundLayers::NEAR, ParallaxBackgrounds::NEAR_MULTIPLIER,
     2.0f, 10.24f, 2.56f, engine::SpriteDrawMode::Tiled},
    {"Ground", ids::kBackgroundGround, BackgroundLayers::GROUND,
     ParallaxBackgrounds::GROUND_MULTIPLIER, 0.0f, 10.24f,
     ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE, engine::SpriteDrawMode::Tiled},
};

/// Keeps a hill layer standing on the bottom foreground strip: its origin this far above (or,
/// negative, below) the strip's top, whatever height the strip has (tall on the main screen,
/// short in play), so the hills stay in view above the ground on both.
class StandOnBottomStrip : public BehaviorBase {
  public:
    engine::Ref<engine::SpriteRenderer> Strip;
    float OffsetAboveStripTop = 0.0f;

    void Start() override { Place(); }
    void LateUpdate() override { Place(); }

  private:
    void Place() {
        const engine::SpriteRenderer* strip = Strip.Get();
        if (!strip)
            return;
        engine::Vector3 local = transform().localPosition();
        local.y = strip->size().y + OffsetAboveStripTop;
        transform().SetLocalPosition(local);
    }
};

ParallaxBackground& AddLayer(engine::GameObject& root, const BackgroundLayerDef& def,
                             std::string_view backgroundID) {
    engine::GameObject& object = engine::GameObject::Create(
        engine::GameObjectDef{.name = def.name, .layer = def.layer, .parent = &root.transform()});
    object.transform().SetLocalPosition({0.0f, def.bottom, 0.0f});
    const std::string spriteID = ids::Background(backgroundID, def.sprite);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = spriteID,
        .drawMode = def.mode,
        .size = {CoveringWidth(spriteID, def.nativeWidth), def.drawnHeight}});
    auto& layer = object.AddComponent<ParallaxBackground>();
    layer.Renderer = &sprite;
    layer.ParallaxEffectMultiplierX = def.multiplier;
    layer.ParallaxEffectMultiplierY = 0.0f;
    return layer;
}

engine::GameObject& BuildBackground(const engine::TemplateContext& at,
                                    const std::string& backgroundID) {
    engine::GameObject& root = at.CreateRoot("ParallaxBackground_" + backgroundID);
    auto& controller = root.AddComponent<ParallaxBackgroundController>();
    std::vector<ParallaxBackground*> hills;
    for (const BackgroundLayerDef& def : kLayers) {
        ParallaxBackground& layer = AddLayer(root, def, backgroundID);
        controller.Backgrounds.emplace_back(&layer);
        if (def.layer == BackgroundLayers::GROUND)
            controller.BottomForegroundSprite = layer.Renderer;
        if (def.layer == BackgroundLayers::FAR || def.layer == BackgroundLayers::NEAR)
            hills.push_back(&layer);
    }
    // The hills stand where they stand in play relative to the strip's top, also while the
    // strip is tall (the main screen), where they would otherwise be hidden behind it.
    for (ParallaxBackground* layer : hills) {
        auto& anchor = layer->gameObject().AddComponent<StandOnBottomStrip>();
        anchor.Strip = controller.BottomForegroundSprite;
        anchor.OffsetAboveStripTop = layer->transform().localPosition().y -
                                     ParallaxManager::BOTTOM_FOREGROUND_HEIGHT_GAME_START;
    }
    return root;
}

}  // namespace

const std::vector<std::string_view>& ParallaxBackgrounds::Ids() {
    static const std::vector<std::string_view> backgrounds(ids::kWorlds.begin(),
                                                           ids::kWorlds.end());
    return backgrounds;
}

engine::Template ParallaxBackgrounds::BackgroundTemplate(std::string_view backgroundID) {
    std::string id(backgroundID);
    return engine::Template{"ParallaxBackground_" + id,
                            [id](const engine::TemplateContext& at) -> engine::GameObject& {
                                return BuildBackground(at, id);
                            }};
}

void ParallaxBackgrounds::RegisterTemplates() {
    for (std::string_view id : Ids()) {
        engine::AssetCatalogue::RegisterTemplate(std::string(CATALOGUE_PREFIX) + std::string(id),
                                                 BackgroundTemplate(id));
    }
}

AssetManager& ParallaxBackgrounds::CreateBackgroundAssets(engine::Transform* parent) {
    RegisterTemplates();
    engine::GameObject& object = engine::GameObject::Create(
        engine::GameObjectDef{.name = "ParallaxBackgroundAssets", .parent = parent});
    auto database = std::make_shared<AssetDatabase>();
    database->DatabaseName_ = std::string(ParallaxManager::PARALLAX_BACKGROUND_ASSETS);
    for (std::string_view id : Ids()) {
        auto definition = std::make_shared<AssetDefinition>();
        definition->SetAssetID(std::string(id));
        definition->AssetName_ = "ParallaxBackground_" + std::string(id);
        definition->IsCatalogueAsset_ = true;
        definition->AssetReference_ = std::string(CATALOGUE_PREFIX) + std::string(id);
        database->Add(definition);
    }
    auto& manager = object.AddComponent<AssetManager>();
    manager.Database_ = database;
    SingletonInstance::RegisterOnObject(
        manager, std::string(ParallaxManager::PARALLAX_BACKGROUND_ASSETS), false);
    return manager;
}

}  // namespace tovrin
