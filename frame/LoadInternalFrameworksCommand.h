#pragma once

#include "frame/CommandBase.h"

namespace tovrin {

/// Completes at once and has no other effect (the frameworks load on their own).
class LoadInternalFrameworksCommand : public CommandBase {
  protected:
    void ExecuteImpl() override { Complete(); }
};

}  // namespace tovrin
