#pragma once
// LevelSelectUIEventHandler: the game scene's reactions to the level-select screen, while
// enabled:
//   close        swap LevelSelect -> Main; once the swap has run, the world camera is on again
//   level button start that level behind the transition cover (start index 0, a hard start,
//                not a revive), unload the level-select screen, world camera on

#include <cstdint>
#include <functional>

#include "frame/BehaviorBase.h"
#include "gameplay/flow/CommandListRunner.h"

namespace tovrin {

class LevelSelectUIEventHandler : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.UI.LevelSelectUIEventHandler";
    using LevelStarter = std::function<void(std::int32_t worldID, std::int32_t levelID)>;

    void HandleClose();
    void HandleLevelButton(std::int32_t worldID, std::int32_t levelID);

    void OnEnable() override;
    void OnDisable() override;

    /// How a chosen level starts (default: GameStartHandler::StartDefaultGame(world, level,
    /// 0, true, false)).
    LevelStarter StartLevel_;

  private:
    CommandListRunner swapRunner_;
};

}  // namespace tovrin
