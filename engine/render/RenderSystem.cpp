#include "engine/render/RenderSystemInternal.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine::detail {

namespace {
RenderSystem* g_existing = nullptr;  // the one live Engine's system
}

RenderSystem::RenderSystem(Engine& engine) : engine_(&engine) {
    g_existing = this;
}

RenderSystem::~RenderSystem() {
    if (g_existing == this)
        g_existing = nullptr;
}

RenderSystem* RenderSystem::Existing() {
    return g_existing && g_existing->engine_ == Engine::CurrentOrNull() ? g_existing : nullptr;
}

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? &engine->Extension<RenderSystem>() : nullptr;
}

void RenderSystem::Add(SpriteRenderer& sprite) {
    if (std::find(sprites_.begin(), sprites_.end(), &sprite) == sprites_.end())
        sprites_.push_back(&sprite);
}

void RenderSystem::Remove(SpriteRenderer& sprite) {
    std::erase(sprites_, &sprite);
}

}  // namespace engine::detail
