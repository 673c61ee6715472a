#pragma once
// Internal: the per-Engine list of enabled sprite renderers (an Engine extension), read by
// the Renderer each frame.

#include <cstdint>
#include <vector>

namespace engine {

class Engine;
class SpriteRenderer;

namespace detail {

class RenderSystem {
  public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The current Engine's system, or nullptr without an Engine.
    static RenderSystem* Current();
    /// The current Engine's system if it was made already (teardown paths), else nullptr.
    static RenderSystem* Existing();

    void Add(SpriteRenderer& sprite);
    void Remove(SpriteRenderer& sprite);
    const std::vector<SpriteRenderer*>& sprites() const { return sprites_; }
    std::uint64_t NextSequence() { return ++sequence_; }

  private:
    Engine* engine_;
    std::vector<SpriteRenderer*> sprites_;  ///< enabled, in enable order
    std::uint64_t sequence_ = 0;
};

}  // namespace detail
}  // namespace engine
