#pragma once
// CameraRegistry: the current Engine's cameras, by id (the ids a scene gives them: "World",
// "UI", "Parallax1"...) and in drawing order. Entries are weak: a destroyed camera reads as
// absent. Static front; without an Engine every lookup finds nothing.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Camera;

class CameraRegistry {
  public:
    /// Registers `camera` under `id`. False (and an error line) when the id is taken by a live
    /// camera; an id whose camera was destroyed is free again.
    static bool Add(std::string_view id, Camera& camera);
    /// Forgets the id (unknown ids are ignored).
    static void Remove(std::string_view id);
    /// The camera registered under `id`, or nullptr.
    static Camera* Get(std::string_view id);
    /// Ids with a live camera, sorted.
    static std::vector<std::string> ids();
    /// Enabled cameras in drawing order (ascending depth, then creation order).
    static std::vector<Camera*> AllCameras();
};

}  // namespace engine
