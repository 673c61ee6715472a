#include "scenes/gameplay/BirdTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/BasicSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/actions/PhysicsCollisionCondition.h"
#include "gameplay/actions/PlayerActions.h"
#include "gameplay/camera/CameraCullingMask.h"
#include "gameplay/environment/EntityIdentity.h"
#include "gameplay/environment/SceneObjectTag.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/player/PlayerBounds.h"
#include "gameplay/player/PlayerConfigHandler.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerInputController.h"
#include "gameplay/player/PlayerMovement.h"
#include "progress/skins/PlayerSkin.h"
#include "remote/config/ConfigResponseHandler.h"
#include "scenes/GameAudio.h"

namespace tovrin {
namespace {

constexpr int kLayer = CameraCullingMask::PLAYER;

engine::Rigidbody2DDef BodyDef() {
    const PlayerPhysicsConfiguration physics{};
    return engine::Rigidbody2DDef{
        .bodyType = engine::RigidbodyType2D::Dynamic,
        .mass = BirdTemplate::MASS,
        .gravityScale = physics.GravityScale,
        .linearDrag = physics.Drag,
        .constraints = engine::RigidbodyConstraints2D::FreezeRotation,
        // Fast flaps and falls must not pass through platforms, coins or the death zone.
        .collisionDetectionMode = engine::CollisionDetectionMode2D::Continuous,
    };
}

engine::GameObject& AddChild(engine::GameObject& parent, const char* name, bool active = true) {
    return engine::GameObject::Create(engine::GameObjectDef{
        .name = name, .layer = kLayer, .active = active, .parent = &parent.transform()});
}

engine::GameObject& AddTrail(engine::GameObject& root) {
    engine::GameObject& trail = AddChild(root, "Trail", false);
    trail.transform().SetLocalPosition({-0.45f, BirdTemplate::BODY_HEIGHT, 0.0f});
    trail.AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = std::string(engine::BasicSprites::kCircle),
                                  .color = engine::Color{1.0f, 1.0f, 1.0f, 0.45f},
                                  .sortingOrder = 19});
    trail.transform().SetLocalScale({0.4f, 0.25f, 1.0f});
    return trail;
}

engine::GameObject& BuildBird(const engine::TemplateContext& at) {
    engine::GameObject& root =
        at.CreateRoot(engine::GameObjectDef{.name = std::string(BirdTemplate::NAME),
                                            .tag = std::string(SceneObjectTag::PLAYER),
                                            .layer = kLayer});
    root.AddComponent<engine::Rigidbody2D>(BodyDef());
    root.AddComponent<engine::CircleCollider2D>(
        engine::CircleCollider2DDef{.radius = BirdTemplate::COLLIDER_RADIUS,
                                    .offset = {0.0f, BirdTemplate::COLLIDER_RADIUS},
                                    .material = {.friction = 0.0f, .bounciness = 0.0f}});
    root.AddComponent<EntityIdentity>().EntityType = EntityType::Character;
    root.AddComponent<PlayerMovement>();
    root.AddComponent<PlayerInputController>().SetEnabled(false);
    // The bounce moves the skin's parent; the body offset keeps the sprite on the feet.
    engine::GameObject& body = AddChild(root, "Body");
    body.transform().SetLocalPosition({0.0f, BirdTemplate::BODY_HEIGHT, 0.0f});
    engine::GameObject& skinParent = AddChild(body, "SkinParent");
    root.AddComponent<PlayerSkin>().ParentTransform_ = &skinParent;
    auto& audio = root.AddComponent<PlayerAudio>();
    audio.FlapAudioAsset = GameAudioIds::FLAP;
    audio.DeathAudioAsset = GameAudioIds::DEATH;
    auto& controller = root.AddComponent<PlayerController>();
    controller.TrailEffect.TrailEffect = &AddTrail(root);
    root.AddComponent<PlayerConfigHandler>();
    root.AddComponent<ConfigResponseHandler>();
    root.AddComponent<PlayerBounds>();
    // Every contact is judged: landings, spikes, the preview platform.
    root.AddComponent<PhysicsCollisionCondition>().AddAction<PlayerHitAction>();
    return root;
}

}  // namespace

engine::Template BirdTemplate::Create() {
    return engine::Template{std::string(NAME), &BuildBird};
}

}  // namespace tovrin
