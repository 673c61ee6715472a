/*
 * Assembles a platform from a kinematic body, a box and a Platform component, and looks that
 * component up again for the two accessors.
 */
#include "tests/gameplay/player/TestPlatforms.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/environment/SceneObjectTag.h"
#include "gameplay/platforms/Platform.h"

namespace tovrin::test {

engine::GameObject& AddTestPlatform(float x, float top, float width, std::int32_t index) {
    engine::GameObject& platform = engine::GameObject::Create(engine::GameObjectDef{
        .name = "Platform" + std::to_string(index), .tag = std::string(SceneObjectTag::PLATFORM)});
    platform.transform().SetPosition({x, top, 0.0f});
    platform.AddComponent<engine::Rigidbody2D>(
        engine::Rigidbody2DDef{.bodyType = engine::RigidbodyType2D::Kinematic});
    // The box is centred 0.2 below the origin and 0.4 thick, so its upper face lies exactly at the
    // object's y.
    platform.AddComponent<engine::BoxCollider2D>(
        engine::BoxCollider2DDef{.size = {width, 0.4f}, .offset = {0.0f, -0.2f}});
    platform.AddComponent<Platform>().Index = index;
    return platform;
}

// An object without a Platform component gives -1.
std::int32_t TestPlatformIndex(const engine::GameObject& platform) {
    const Platform* component = platform.GetComponent<Platform>();
    return component ? component->Index : -1;
}

// The object must have a Platform component, since the lookup is dereferenced.
engine::Component& TestPlatformComponent(engine::GameObject& platform) {
    return *platform.GetComponent<Platform>();
}

}  // namespace tovrin::test
