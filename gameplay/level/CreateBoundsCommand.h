#pragma once
// CreateBoundsCommand: builds the level window at the preview position: the level bounds (the
// camera's confining polygon, 13.5 + 2 × BoundsOffsetX wide and 24 + BoundsOffsetTop high,
// raised by CameraVerticalOffset) and the death bounds riding along as its child. Completes at
// once.

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "frame/CommandBase.h"

namespace tovrin {

class LevelBounds;
class DeathBounds;

struct CreateBoundsCommandOptions {
    engine::Template LevelBoundsPrefab;
    engine::Template DeathBoundsPrefab;
    /// Widens the window on both sides.
    float BoundsOffsetX = 0.0f;
    /// Raises the window (and the death zone with it).
    float CameraVerticalOffset = 0.0f;
    /// Lets the window reach this far above the top of the view, so a camera that follows its
    /// target vertically may rise that far.
    float BoundsOffsetTop = 0.0f;
};

class CreateBoundsCommand : public CommandBase {
  public:
    static constexpr float HALF_WIDTH = 6.75f;
    static constexpr float HALF_HEIGHT = 12.0f;

    explicit CreateBoundsCommand(CreateBoundsCommandOptions options)
        : Options_(std::move(options)) {}

    /// The created objects, once executed (nullptr when a template made none).
    tovrin::LevelBounds* LevelBounds() const { return LevelBounds_.Get(); }
    tovrin::DeathBounds* DeathBounds() const { return DeathBounds_.Get(); }

  protected:
    void ExecuteImpl() override;

  private:
    CreateBoundsCommandOptions Options_;
    engine::Ref<tovrin::LevelBounds> LevelBounds_;
    engine::Ref<tovrin::DeathBounds> DeathBounds_;
};

}  // namespace tovrin
