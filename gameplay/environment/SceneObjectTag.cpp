/*
 * Answers what kind of object a collision or lookup has found by comparing its tag; the four
 * public checks differ only in the tag they pass to HasTag.
 */
#include "gameplay/environment/SceneObjectTag.h"

#include "engine/core/GameObject.h"

namespace tovrin {
namespace {

// The order matters: null is ruled out first, then a destroyed object, before its tag is read.
bool HasTag(const engine::GameObject* object, std::string_view tag) {
    return object && object->IsAlive() && object->CompareTag(tag);
}

}  // namespace

bool SceneObjectTagExtension::IsPlayer(const engine::GameObject* object) {
    return HasTag(object, SceneObjectTag::PLAYER);
}

bool SceneObjectTagExtension::IsPlatform(const engine::GameObject* object) {
    return HasTag(object, SceneObjectTag::PLATFORM);
}

bool SceneObjectTagExtension::IsPreviewPlatform(const engine::GameObject* object) {
    return HasTag(object, SceneObjectTag::PREVIEW_PLATFORM);
}

bool SceneObjectTagExtension::IsLevelBounds(const engine::GameObject* object) {
    return HasTag(object, SceneObjectTag::LEVEL_BOUNDS);
}

}  // namespace tovrin
