#pragma once
// IUILoader: loads one UI unit and hands back the loaded UIScene (later, on the eager
// async-operation runner). TemplateUILoader copies template units, SceneUILoader loads scene
// units.

#include <functional>
#include <memory>

#include "ui/core/UIScene.h"
#include "ui/core/UISceneAssetDefinition.h"

namespace tovrin {

class IUILoader {
  public:
    using LoadedCallback = std::function<void(const UIScene&)>;
    virtual ~IUILoader() = default;
    virtual void LoadAsync(const std::shared_ptr<UISceneAssetDefinition>& asset,
                           LoadedCallback callback) = 0;
};

/// Loads the scene additively and takes the controller of its first root object.
class SceneUILoader : public IUILoader {
  public:
    static constexpr const char* ERROR_NOT_IN_BUILD = "UI scene {0} is not in the build.";
    static constexpr const char* ERROR_NO_ROOT_OBJECT = "UI scene {0} has no root object.";
    static constexpr const char* ERROR_NO_CONTROLLER =
        "The root object of UI scene {0} has no UIController.";

    void LoadAsync(const std::shared_ptr<UISceneAssetDefinition>& asset,
                   LoadedCallback callback) override;
};

/// Copies the template at the origin and takes the copy's controller one frame later.
class TemplateUILoader : public IUILoader {
  public:
    static constexpr const char* ERROR_CATALOGUE_NOT_SUPPORTED =
        "UI templates from the asset catalogue are not supported yet.";

    void LoadAsync(const std::shared_ptr<UISceneAssetDefinition>& asset,
                   LoadedCallback callback) override;
};

}  // namespace tovrin
