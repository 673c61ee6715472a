#pragma once
// CreateLevelCeilingCommand: when asked for, builds the ceiling as a child of the world camera,
// OffsetY above the top of its view. Always completes at once.

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "frame/CommandBase.h"

namespace tovrin {

class LevelCeiling;

struct CreateLevelCeilingCommandOptions {
    bool SpawnCeiling = true;
    engine::Template LevelCeilingPrefab;
    float OffsetY = 0.0f;
};

class CreateLevelCeilingCommand : public CommandBase {
  public:
    explicit CreateLevelCeilingCommand(CreateLevelCeilingCommandOptions options)
        : Options_(std::move(options)) {}

    /// The ceiling, once built (nullptr when none was asked for or there is no world camera).
    tovrin::LevelCeiling* LevelCeiling() const { return LevelCeiling_.Get(); }

  protected:
    void ExecuteImpl() override;

  private:
    CreateLevelCeilingCommandOptions Options_;
    engine::Ref<tovrin::LevelCeiling> LevelCeiling_;
};

}  // namespace tovrin
