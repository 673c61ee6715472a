#pragma once
// WaitForSecondsCommand: completes after Wait seconds of game time, counted by a routine on
// the eager async-operation runner. Without a registered runner the command never completes.

#include "frame/CommandBase.h"

namespace tovrin {

class WaitForSecondsCommand : public CommandBase {
  public:
    explicit WaitForSecondsCommand(float wait) : Wait(wait) {}

    float Wait = 0.0f;

  protected:
    void ExecuteImpl() override;
};

}  // namespace tovrin
