#pragma once
// Scene: a set of root scene objects loaded together. Scenes are created and destroyed by the
// SceneManager; hold Ref<Scene> to keep one beyond the current call.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

class Scene final : public Object {
  public:
    ~Scene() override;

    const std::string& name() const { return name_; }
    /// Index in the scene registry; -1 for scenes that are not in it (DontDestroyOnLoad and
    /// the untitled start-up scene).
    int buildIndex() const { return buildIndex_; }
    /// True from the end of its build until it starts unloading.
    bool isLoaded() const { return isLoaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    /// The root objects in creation (sibling) order.
    std::vector<GameObject*> GetRootGameObjects() const;

  private:
    friend struct SceneAccess;
    Scene(std::string name, int buildIndex);

    std::string name_;
    int buildIndex_;
    bool isLoaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
