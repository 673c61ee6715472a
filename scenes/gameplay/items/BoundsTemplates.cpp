#include "scenes/gameplay/items/BoundsTemplates.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "frame/actions/PhysicsConditionArea.h"
#include "gameplay/actions/OutcomeActions.h"
#include "gameplay/level/DeathBounds.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/level/LevelCeiling.h"

namespace tovrin {
namespace {

/// The frame as one simple polygon: the outer rectangle clockwise, down a narrow cut at the
/// top, the inner rectangle counter-clockwise, and back up the cut.
std::vector<engine::Vector2> DeathFrameOutline() {
    const float a = BoundsTemplates::DEATH_INNER_HALF_WIDTH;
    const float b = BoundsTemplates::DEATH_INNER_HALF_HEIGHT;
    const float outerA = a + BoundsTemplates::DEATH_FRAME_DEPTH;
    const float outerB = b + BoundsTemplates::DEATH_FRAME_DEPTH;
    const float s = BoundsTemplates::DEATH_FRAME_SLIT * 0.5f;
    return {{s, outerB},
            {outerA, outerB},
            {outerA, -outerB},
            {-outerA, -outerB},
            {-outerA, outerB},
            {-s, outerB},
            {-s, b},
            {-a, b},
            {-a, -b},
            {a, -b},
            {a, b},
            {s, b}};
}

}  // namespace

engine::Template BoundsTemplates::LevelBounds() {
    return engine::Template(
        "LevelBounds", [](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObjectDef def;
            def.name = "LevelBounds";
            def.tag = ::tovrin::LevelBounds::TAG;
            engine::GameObject& root = at.CreateRoot(def);
            engine::PolygonCollider2DDef polygon;
            polygon.isTrigger = true;  // a camera window, never in the bird's way
            root.AddComponent<engine::PolygonCollider2D>(polygon);
            root.AddComponent<::tovrin::LevelBounds>();
            return root;
        });
}

engine::Template BoundsTemplates::DeathBounds() {
    return engine::Template(
        "DeathBounds", [](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot("DeathBounds");
            engine::PolygonCollider2DDef polygon;
            polygon.points = DeathFrameOutline();
            polygon.isTrigger = true;
            auto& collider = root.AddComponent<engine::PolygonCollider2D>(polygon);
            root.AddComponent<::tovrin::DeathBounds>().BodyCollider = &collider;
            auto& area = root.AddComponent<PhysicsConditionArea>();
            area.EventType_ = ColliderEventType::Enter;
            area.FilterByTag_ = true;
            area.FilterTag_ = "Player";
            area.AddAction<SetGameOverStateAction>();
            return root;
        });
}

engine::Template BoundsTemplates::LevelCeiling() {
    return engine::Template(
        "LevelCeiling", [](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot("LevelCeiling");
            engine::BoxCollider2DDef box;
            box.size = {CEILING_WIDTH, CEILING_THICKNESS};
            box.offset = {0.0f, CEILING_THICKNESS * 0.5f};  // its lower face at the object
            box.material.friction = 0.0f;
            root.AddComponent<engine::BoxCollider2D>(box);
            root.AddComponent<::tovrin::LevelCeiling>();
            return root;
        });
}

}  // namespace tovrin
