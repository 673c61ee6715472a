#pragma once
// UISwapCommand: unloads the origin state's screen, shows the destination state (through the
// installed GameScreens), and completes at once.

#include "frame/CommandBase.h"
#include "gameplay/flow/UIState.h"

namespace tovrin {

class UISwapCommand : public CommandBase {
  public:
    UISwapCommand(UIState originState, UIState destinationState)
        : OriginState_(originState), DestinationState_(destinationState) {}

    UIState OriginState() const { return OriginState_; }
    UIState DestinationState() const { return DestinationState_; }

  protected:
    void ExecuteImpl() override;

  private:
    UIState OriginState_;
    UIState DestinationState_;
};

}  // namespace tovrin
