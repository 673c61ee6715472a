#pragma once
// PlayerController: the bird's state (grounded, airborne or dead) and the operations that the
// landing actions, the game flow and the tutorial call. It listens to the input controller
// from its first frame: a tap launches or flaps the bird, a hold glides while the remote
// switch "GlideMechanic" is on.
//
// Input is gated twice: the input controller's own enabled state, and InputDisabledForKill (a
// failed landing), which only Revive and a reactivation clear.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "frame/BehaviorBase.h"
#include "gameplay/player/PlayerAnimation.h"
#include "gameplay/player/PlayerAudio.h"
#include "gameplay/player/PlayerInputController.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/player/PlayerTrailEffect.h"
#include "progress/skins/PlayerSkin.h"

namespace tovrin {

class PlayerController : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.PlayerController";
    /// Height the bird is moved to when it dies (out of view).
    static constexpr float DEATH_HEIGHT = 1000.0f;

    using TutorialHook = std::function<void(PlayerMovement&)>;
    /// The live engine's tutorial hooks (each called with the movement when set).
    static TutorialHook& DidTapForFlapTutorial();
    static TutorialHook& DidEndGlideForGlideTutorial();
    static TutorialHook& DidTapForGlideTutorial();

    engine::Ref<PlayerInputController> InputController;
    engine::Ref<PlayerMovement> Movement;
    engine::Ref<PlayerSkin> Skin;
    PlayerAnimation Animation;
    PlayerTrailEffect TrailEffect;
    engine::Ref<PlayerAudio> Audio;
    bool IsGrounded = false;
    bool IsGlideTutorialActive = false;
    /// The platform stood on (or last stood on), or none.
    engine::Ref<engine::GameObject> CurrentPlatform;
    bool ProcessCollision = true;
    bool InputDisabledForKill = false;

    bool IsDead() const { return IsDead_; }
    /// The movement's PhysicsConfiguration.IsBouncy (false without a movement).
    bool IsBouncy() const;

    void BecomeGrounded(engine::GameObject& source);
    void BecomeAirborne();
    void PlayLandAnimation(bool isBouncy) { Animation.Land(isBouncy); }
    void PlayFlapAnimation() { Animation.Flap(); }
    void PlayDieAnimation(engine::Vector3 deathFxPosition) { Animation.Die(deathFxPosition); }

    /// True when the current platform's index is at least that of `platform` (a Platform, or
    /// a component on a platform's object): a platform passed already. False when either has
    /// no Platform.
    bool IsRelanded(const engine::Component& platform) const;
    /// True without a current platform, without its Platform, or on index 0.
    bool IsInFirstPlatform() const;

    /// Enables the input controller unless InputDisabledForKill.
    void EnableInput();
    void DisableInput();
    /// Sets InputDisabledForKill, plays the death sound and disables input.
    void DisableInputForKill();
    void EnablePhysicsSimulation();
    void DisablePhysicsSimulation();
    void StopMoving();

    /// Ignored when dead already. Out of play: input and physics off, moved to DEATH_HEIGHT.
    void Die(engine::Vector3 deathFxPosition, bool shouldAnimate);
    /// Only when dead: back to play with input and physics on.
    void Revive();
    /// Input and physics off, then (after PlayerResetDelay) placed at the preview or start
    /// position; once the bird is grounded its input returns, except at the preview position
    /// (the main screen), where the next run's start gives it back.
    void ResetObject(bool toPreviewPosition);
    /// Drops a reset's pending placement (a run has placed the bird meanwhile).
    void StopReactivation() { activateRoutine_.Stop(); }
    /// Forwards to the skin; without one `callback` gets nullptr at once.
    void LoadSkin(std::string_view skinID, PlayerSkin::LoadCallback callback);
    void HandleGlideTutorialEnd() { IsGlideTutorialActive = false; }

    /// The input handlers (the input controller's events reach them).
    void HandleFlapped();
    void HandleStartGlide();
    void HandleEndGlide();

    /// Takes the companions of the object when unset.
    void Awake() override;
    /// Subscribes to the input controller.
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine ActivateObject(bool toPreviewPosition);

    bool IsDead_ = false;
    engine::RoutineHandle activateRoutine_;
    std::vector<engine::Subscription> inputSubscriptions_;
};

}  // namespace tovrin
