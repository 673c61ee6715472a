/*
 * Builds object trees by running a template's stored builder inside an activation batch.
 * Instantiate puts the parent in a TemplateContext, Build hands that to the builder, and the
 * builder calls CreateRoot to make the root there.
 */
#include "engine/core/Template.h"

#include <stdexcept>

#include "engine/core/EngineInternal.h"

namespace engine {

GameObject& TemplateContext::CreateRoot(std::string_view name) const {
    GameObjectDef def;
    def.name = std::string(name);
    return CreateRoot(std::move(def));
}

GameObject& TemplateContext::CreateRoot(GameObjectDef def) const {
    // The context decides the placement, so any parent or scene already set in the definition is
    // overwritten.
    def.parent = parent;
    def.scene = parent ? nullptr : scene;
    return GameObject::Create(def);
}

// An empty function is stored as a null pointer, which lets valid() and Build detect it.
Template::Template(std::string name, TemplateBuilder builder)
    : name_(std::move(name)),
      builder_(builder ? std::make_shared<const TemplateBuilder>(std::move(builder)) : nullptr) {}

GameObject& Template::Build(const TemplateContext& at) const {
    if (!builder_)
        throw std::logic_error("Instantiate: the template '" + name_ + "' is empty");
    ActivationBatch batch;
    return (*builder_)(at);
}

GameObject& Instantiate(const Template& tpl, Transform* parent) {
    TemplateContext at;
    at.parent = parent;
    return tpl.Build(at);
}

GameObject& Instantiate(const Template& tpl, Vector3 position, float rotation, Transform* parent) {
    TemplateContext at;
    at.parent = parent;
    // Placed before the batch ends, so Awake sees the final position.
    ActivationBatch batch;
    // The batch inside Build is nested in the one above, so its end does not yet trigger Awake.
    GameObject& root = tpl.Build(at);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

}  // namespace engine
