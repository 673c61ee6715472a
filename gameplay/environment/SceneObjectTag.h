#pragma once
// The object tags that gameplay code tests, and the checks over them (each false for no
// object).

#include <string_view>

namespace engine {
class GameObject;
}

namespace tovrin {

struct SceneObjectTag {
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view PLATFORM = "Platform";
    static constexpr std::string_view PREVIEW_PLATFORM = "PreviewPlatform";
    static constexpr std::string_view LEVEL_BOUNDS = "LevelBounds";
};

class SceneObjectTagExtension {
  public:
    SceneObjectTagExtension() = delete;

    static bool IsPlayer(const engine::GameObject* object);
    static bool IsPlatform(const engine::GameObject* object);
    static bool IsPreviewPlatform(const engine::GameObject* object);
    static bool IsLevelBounds(const engine::GameObject* object);
};

}  // namespace tovrin
