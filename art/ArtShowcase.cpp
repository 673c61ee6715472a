#include "art/ArtShowcase.h"

#include <string>

#include "art/SpriteIds.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tovrin {

namespace {

using engine::Camera;
using engine::CameraDef;
using engine::Canvas;
using engine::CanvasDef;
using engine::GameObject;
using engine::GameObjectDef;
using engine::Image;
using engine::ImageDef;
using engine::ImageType;
using engine::RectTransform;
using engine::RectTransformDef;
using engine::SpriteDrawMode;
using engine::SpriteRenderer;
using engine::SpriteRendererDef;
using engine::Text;
using engine::TextAnchor;
using engine::TextDef;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kParallaxLayer = 10;

SpriteRenderer& Sprite(std::string_view name, std::string_view sprite, Vector3 at, int layer,
                       int order, SpriteDrawMode mode = SpriteDrawMode::Simple,
                       Vector2 size = {1, 1}) {
    GameObject& object = GameObject::Create(
        GameObjectDef{.name = std::string(name), .layer = layer, .localPosition = at});
    return object.AddComponent<SpriteRenderer>(SpriteRendererDef{
        .sprite = std::string(sprite), .drawMode = mode, .size = size, .sortingOrder = order});
}

void BuildCameras() {
    GameObject& sky = GameObject::Create("Parallax1");
    sky.AddComponent<Camera>(
        CameraDef{.orthographicSize = 6, .cullingMask = 1 << kParallaxLayer, .depth = -2});
    GameObject& world = GameObject::Create(GameObjectDef{.name = "World", .tag = "MainCamera"});
    world.transform().SetPosition({1.9f, 1.2f, -10});
    world.AddComponent<Camera>(
        CameraDef{.orthographicSize = 6, .cullingMask = ~(1 << kParallaxLayer), .depth = 0});
}

void BuildBackground(std::string_view world) {
    Sprite("Sky", SpriteIds::Background(world, SpriteIds::kBackgroundSky), {0, 0, 0},
           kParallaxLayer, -10, SpriteDrawMode::Sliced, {8, 12.5f});
    Sprite("Far", SpriteIds::Background(world, SpriteIds::kBackgroundFar), {0, -4.5f, 0},
           kParallaxLayer, -9, SpriteDrawMode::Tiled, {30.72f, 3.2f});
    Sprite("Near", SpriteIds::Background(world, SpriteIds::kBackgroundNear), {0, -5.6f, 0},
           kParallaxLayer, -8, SpriteDrawMode::Tiled, {30.72f, 2.56f});
    Sprite("Ground", SpriteIds::Background(world, SpriteIds::kBackgroundGround), {0, -6.2f, 0},
           kParallaxLayer, -7, SpriteDrawMode::Tiled, {30.72f, 0.96f});
}

void BuildLevel(std::string_view skin) {
    const std::string_view kinds[] = {SpriteIds::kPlatformStatic, SpriteIds::kPlatformMoving,
                                      SpriteIds::kPlatformFalling, SpriteIds::kPlatformGoal};
    for (int i = 0; i < 8; ++i) {
        const float x = -0.5f + 1.65f * static_cast<float>(i % 4);
        const float y = i < 4 ? -1.5f : 2.5f;
        Sprite("Platform", kinds[i % 4], {x, y, 0}, 9, 0, SpriteDrawMode::Sliced,
               {1.0f + 0.25f * static_cast<float>(i % 3), 0.4f});
    }
    Sprite("Flag", SpriteIds::kGoalFlag, {4.6f, 2.5f, 0}, 9, 1);
    Sprite("Spikes", SpriteIds::kSpike, {2.6f, -3.2f, 0}, 9, 0, SpriteDrawMode::Tiled,
           {1.92f, 0.48f});
    for (int i = 0; i < 36; ++i) {
        const float x = -0.8f + 0.42f * static_cast<float>(i % 12);
        const float y = i < 12 ? 0.6f : i < 24 ? 4.0f : -2.5f;
        Sprite("Coin", SpriteIds::kCoinFrames[static_cast<std::size_t>(i) % 6], {x, y, 0}, 9, 2);
    }
    SpriteRenderer& glow = Sprite("Glow", SpriteIds::kPerfectGlow, {1.15f, -1.45f, 0}, 9, -1);
    glow.SetFloat(SpriteRenderer::kSpriteFade, 0.8f);
    Sprite("Dust", SpriteIds::kDustPuff, {-0.5f, -1.45f, 0}, 9, 3);
    Sprite("Sparkle", SpriteIds::kSparkle, {0.5f, 0.8f, 0}, 9, 3);
    int frame = 0;
    for (std::string_view pose : SpriteIds::kBirdFrames) {
        const float x = -0.8f + 1.05f * static_cast<float>(frame++);
        Sprite("Bird", SpriteIds::Bird(skin, pose), {x, -0.7f, 0}, 8, 5);
    }
    Sprite("Hand", SpriteIds::kTutorialHand, {4.3f, -0.2f, 0}, 5, 10);
}

GameObject& UiElement(Transform& parent, const RectTransformDef& rect) {
    GameObject& object = GameObject::Create("Element", parent);
    object.AddComponent<RectTransform>(rect);
    return object;
}

void BuildUi() {
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>(CanvasDef{.sortingOrder = 1});
    Transform& canvas = canvasObject.transform();
    GameObject& panel =
        UiElement(canvas, RectTransformDef::Point({0.5f, 1.0f}, {900, 420}, {0, -260}));
    panel.AddComponent<Image>(
        ImageDef{.sprite = std::string(SpriteIds::kUiPanel), .type = ImageType::Sliced});
    UiElement(panel.transform(), RectTransformDef::Point({0.5f, 1.0f}, {800, 120}, {0, -80}))
        .AddComponent<Text>(
            TextDef{.text = "LEVEL 12", .fontSize = 80, .color = {0.45f, 0.27f, 0.13f, 1}});
    for (int i = 0; i < 3; ++i) {
        UiElement(panel.transform(),
                  RectTransformDef::Point({0.5f, 0.5f}, {170, 170},
                                          {-200.0f + 200.0f * static_cast<float>(i), -40}))
            .AddComponent<Image>(ImageDef{
                .sprite = std::string(i < 2 ? SpriteIds::kUiStarFilled : SpriteIds::kUiStarEmpty)});
    }
    GameObject& button =
        UiElement(canvas, RectTransformDef::Point({0.5f, 0.0f}, {520, 190}, {0, 240}));
    button.AddComponent<Image>(ImageDef{.sprite = std::string(SpriteIds::kUiButton),
                                        .color = {0.36f, 0.8f, 0.36f, 1},
                                        .type = ImageType::Sliced});
    UiElement(button.transform(), RectTransformDef::Point({0.22f, 0.55f}, {90, 90}))
        .AddComponent<Image>(ImageDef{.sprite = std::string(SpriteIds::kUiPlay)});
    UiElement(button.transform(), RectTransformDef::Point({0.58f, 0.55f}, {300, 120}))
        .AddComponent<Text>(TextDef{.text = "PLAY", .fontSize = 84});
    GameObject& coins =
        UiElement(canvas, RectTransformDef::Point({1.0f, 1.0f}, {110, 110}, {-300, -70}));
    coins.AddComponent<Image>(ImageDef{.sprite = std::string(SpriteIds::kUiCoin)});
    UiElement(canvas, RectTransformDef::Point({1.0f, 1.0f}, {200, 100}, {-130, -70}))
        .AddComponent<Text>(
            TextDef{.text = "1250", .fontSize = 60, .alignment = TextAnchor::MiddleLeft});
    for (int i = 0; i < 3; ++i)
        UiElement(canvas, RectTransformDef::Point({0.0f, 1.0f}, {90, 90},
                                                  {80.0f + 100.0f * static_cast<float>(i), -70}))
            .AddComponent<Image>(
                ImageDef{.sprite = std::string(i < 2 ? SpriteIds::kUiHeart : SpriteIds::kUiTomb)});
    GameObject& ring =
        UiElement(canvas, RectTransformDef::Point({1.0f, 0.0f}, {140, 140}, {-110, 480}));
    ring.AddComponent<Image>(ImageDef{.sprite = std::string(SpriteIds::kUiRing),
                                      .color = {1, 0.8f, 0.2f, 1},
                                      .type = ImageType::Filled,
                                      .fillAmount = 0.7f});
    UiElement(canvas, RectTransformDef::Point({0.0f, 0.0f}, {110, 110}, {100, 480}))
        .AddComponent<Image>(ImageDef{.sprite = std::string(SpriteIds::kUiLock)});
}

}  // namespace

void ArtShowcase::Build(std::string_view world, std::string_view skin) {
    BuildCameras();
    BuildBackground(world);
    BuildLevel(skin);
    BuildUi();
}

}  // namespace tovrin
