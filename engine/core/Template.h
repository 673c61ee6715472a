#pragma once
// Templates: factories that build a fresh object tree ("copying a template" = building it).
//
//   Template crate{"Crate", [](const TemplateContext& at) -> GameObject& {
//       GameObject& root = at.CreateRoot("Crate");
//       root.AddComponent<SpriteRenderer>(...);
//       return root;
//   }};
//   GameObject& copy = Instantiate(crate, &parentTransform);
//
// The build runs as one activation batch: Awake/OnEnable of the new components run after the
// builder returns, so fields the builder sets are visible in Awake.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;
class Transform;

/// Where a template's root goes; pass it to CreateRoot.
struct TemplateContext {
    Transform* parent = nullptr;  ///< when set, the root is created as its last child
    Scene* scene = nullptr;       ///< else a root in this scene (null: the target scene)

    /// Creates the root object of the copy at the requested place.
    GameObject& CreateRoot(std::string_view name) const;
    GameObject& CreateRoot(GameObjectDef def) const;
};

using TemplateBuilder = std::function<GameObject&(const TemplateContext& at)>;

/// A named object-tree factory. Cheap to copy (shares the builder). An empty Template
/// (no builder) instantiates nothing: Instantiate throws std::logic_error.
class Template {
  public:
    Template() = default;
    Template(std::string name, TemplateBuilder builder);

    const std::string& name() const { return name_; }
    bool valid() const { return builder_ != nullptr; }
    /// Builds a copy; see Instantiate.
    GameObject& Build(const TemplateContext& at) const;

  private:
    std::string name_;
    std::shared_ptr<const TemplateBuilder> builder_;
};

/// Builds a fresh copy of the template under `parent` (keeping the template's local values),
/// or as a root of the target scene.
GameObject& Instantiate(const Template& tpl, Transform* parent = nullptr);
/// Builds a copy and places its root at a world position and rotation (degrees about z).
GameObject& Instantiate(const Template& tpl, Vector3 position, float rotation,
                        Transform* parent = nullptr);

/// Groups object creation so that Awake/OnEnable of the components added inside run together
/// when the outermost batch ends (creation order). Scene builds and template builds use it.
class ActivationBatch {
  public:
    ActivationBatch();
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace engine
