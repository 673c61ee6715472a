#pragma once
// PlayerBounds: whether the bird is in view of the world camera. On its first frame it takes
// the world camera ("World") when none is set and, with SetupOnStart, collects the sprite
// renderers beneath it. The bird's skin arrives after that first frame, so a list without a
// live renderer is collected again when visibility is asked for.

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class PlayerBounds : public BehaviorBase {
  public:
    engine::Ref<engine::Camera> Camera;
    bool SetupOnStart = true;
    std::vector<engine::Ref<engine::SpriteRenderer>> Renderers;

    /// True when a renderer's box overlaps the camera's view (false without a camera).
    bool IsVisible();
    /// Stores and returns IsVisible().
    bool UpdateVisibilityState();
    /// The value stored by the last UpdateVisibilityState().
    bool LastVisibilityState() const { return IsVisible_; }
    /// Collects the sprite renderers of this object and its children (inactive ones too).
    void CollectRenderers();

    void Start() override;

  private:
    bool HasLiveRenderer() const;

    bool IsVisible_ = false;
};

}  // namespace tovrin
