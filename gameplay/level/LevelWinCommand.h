#pragma once
// LevelWinCommand: the level is won: the level manager completes it (stars, progress saved)
// and LevelCompleteEvent is raised with the level. Completes at once.

#include "frame/CommandBase.h"

namespace tovrin {

class LevelWinCommand : public CommandBase {
  protected:
    void ExecuteImpl() override;
};

}  // namespace tovrin
