#pragma once
// BootSystem: drives the boot scene (build index 0). On its first frame it loads the splash
// scene (1) in single mode through a command list.

#include "frame/BehaviorBase.h"
#include "frame/CommandProcessor.h"

namespace tovrin {

class BootSystem : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.BootSystem";

    void Start() override;

  private:
    void OnBootCommandsComplete(CommandProcessor& processor) { processor.Dispose(); }

    CommandProcessor processor_;
};

}  // namespace tovrin
