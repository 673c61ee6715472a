#pragma once
// GameplayInitializerSystem: the first gameplay system. It builds the world in one command list:
// the level ceiling, the level bounds (they become the environment's LevelBounds), the player
// (the environment's Player) and the parallax background of the world of the last saved
// progress ("001" without one); when every command has completed it reports done. Right after
// starting the list it switches the screens to the main screen.

#include <memory>
#include <string>

#include "frame/CommandProcessor.h"
#include "gameplay/environment/GameplaySystem.h"
#include "gameplay/level/CreateBoundsCommand.h"
#include "gameplay/level/CreateLevelCeilingCommand.h"
#include "gameplay/player/CreatePlayerCommand.h"

namespace tovrin {

class GameplayInitializerSystem : public GameplaySystem {
  public:
    CreatePlayerCommandOptions CreatePlayerOptions;
    CreateBoundsCommandOptions CreateLevelBoundsOptions;
    CreateLevelCeilingCommandOptions CreateLevelCeilingOptions;

    void Init(GameplayEnvironment& environment) override;

    /// The background of the world of the last saved progress, "001" when there is none (no
    /// progress, no such world, or a world without a background).
    static std::string StartBackgroundID();

  private:
    void OnBoundsCreated(CommandBase& command);
    void OnPlayerCreated(CommandBase& command);
    void OnCommandsComplete(CommandProcessor& processor);

    std::unique_ptr<CommandProcessor> processor_;
};

}  // namespace tovrin
