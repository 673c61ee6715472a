#pragma once
// The small commands of a run: put everything back for the main screen (ResetObjectCommand),
// give the bird its input after a delay (EnablePlayerInputCommand), and two that only complete
// (SetLevelConfinerDampingCommand, CreatePlatformCommand).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "frame/CommandBase.h"

namespace tovrin {

class PlayerController;

/// Resets the level, puts the bird back at the preview position (input and physics off until
/// it stands again), moves the level bounds to the preview and makes the camera follow them.
/// Completes at once.
class ResetObjectCommand : public CommandBase {
  protected:
    void ExecuteImpl() override;
};

/// At construction starts a wait of `delay` seconds on the bird, then enables its input. The
/// command itself completes as soon as it runs, so a list never waits for the delay.
class EnablePlayerInputCommand : public CommandBase {
  public:
    EnablePlayerInputCommand(PlayerController& player, float delay);

  protected:
    void ExecuteImpl() override { Complete(); }

  private:
    static engine::Routine EnableAfter(engine::Ref<PlayerController> player, float delay);
};

/// Completes at once without further effect.
class SetLevelConfinerDampingCommand : public CommandBase {
  public:
    engine::Ref<engine::GameObject> Other;
    float Damping = 0.0f;

  protected:
    void ExecuteImpl() override { Complete(); }
};

/// Completes at once.
class CreatePlatformCommand : public CommandBase {
  protected:
    void ExecuteImpl() override { Complete(); }
};

}  // namespace tovrin
