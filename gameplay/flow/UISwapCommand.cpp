#include "gameplay/flow/UISwapCommand.h"

#include "gameplay/flow/GameScreens.h"

namespace tovrin {

void UISwapCommand::ExecuteImpl() {
    GameScreens::Swap(OriginState_, DestinationState_);
    Complete();
}

}  // namespace tovrin
