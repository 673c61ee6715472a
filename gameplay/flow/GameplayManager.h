#pragma once
// GameplayManager: the central observer of a run. It reacts to the level being loaded
// (session, camera, touch surface), to landings (score, platform index, effects, session
// counters), to coins, to the bird grounding, to the player giving up at the game-over
// screen, to the win, to a quit from the quit-level screen and to the back key, and keeps the
// coarse GameState the other parts consult. It owns the reward system of the run and the
// landing effects. The screens tell it when the main screen and the win screen come and go
// and when the player quits from the quit-level screen (ui/flow calls the handlers); it asks
// for screens through GameScreens.
//
// The win writes the user record twice: first, before progress is written, the level's coin
// reward (as pending coins) and the level's completion (ParkLevelCompletion, from the level
// completion handler), then scores and stars with the win itself; so the app closing at any
// moment loses neither the coins nor the completed level (see InitializeLevelProgress).
//
// A component of the game scene, registered in the singleton map.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "frame/BehaviorBase.h"
#include "frame/Callback.h"
#include "gameplay/flow/CoinCollectAnimationHandler.h"
#include "gameplay/flow/CommandListRunner.h"
#include "gameplay/flow/GameSession.h"
#include "gameplay/flow/GameState.h"
#include "gameplay/platforms/PlatformLandHandler.h"
#include "progress/rewards/RewardSystem.h"

namespace engine {
class RectTransform;
}

namespace tovrin {

struct BackButtonAction;
class LevelLoadedEvent;
class LevelCompleteEvent;
class PlatformLandedEvent;
class CoinItemCollectedEvent;
class PlayerDeathEvent;
class PlayerGroundedEvent;
class PreviewPlatform;
class TutorialSystem;

class GameplayManager : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.GameplayManager";
    static constexpr const char* TAG = "Gameplay";
    static constexpr float CAMERA_SMOOTHNESS_DEFAULT = 0.15f;
    static constexpr float INPUT_RECT_OFFSET_INITIAL = -1200.0f;
    static constexpr float INPUT_RECT_OFFSET_IN_GAME = 0.0f;
    static constexpr const char* SESSION_ID = "current_session";

    /// Templates handed to the tutorial.
    engine::Template FlapTutorialTextPrefab;
    engine::Template GlideTutorialTextPrefab;
    ::tovrin::RewardSystem RewardSystem;
    ::tovrin::PlatformLandHandler PlatformLandHandler;
    /// Copied at the goal on a won landing.
    engine::Template GoalPlatformGlow;
    ::tovrin::CoinCollectAnimationHandler CoinCollectAnimationHandler;
    /// The audio played at a win (an audio id of the audio system).
    std::string WinMusic;
    /// The rectangle of the touch surface (its top offset keeps main-screen taps off the
    /// gameplay); the surface's object is switched off while the main screen is up.
    engine::Ref<engine::RectTransform> InputButtonRect;

    ::tovrin::GameState GameState() const { return GameState_; }
    /// Skipped when the state already holds.
    void SetGameState(::tovrin::GameState state);
    /// GameReady or GameStarted.
    bool IsInGame() const;
    bool DidRevive() const { return DidRevive_; }
    bool PlayerIsGrounded() const { return PlayerIsGrounded_; }
    /// The running session (nullptr between runs).
    GameSession* CurrentGameSession() const { return GameSessionManager::CurrentSession(); }
    /// The preview platform of the scene (found on first use), or nullptr.
    ::tovrin::PreviewPlatform* PreviewPlatform();
    /// The tutorial on this object; a new one (given both hint templates and the bird's
    /// glide-tutorial end) when there is none yet.
    ::tovrin::TutorialSystem& TutorialSystem();

    /// Parks the running level's coin reward as pending coins and marks the level completed
    /// in the user record, written at once (before the level-win command writes progress).
    /// Returns the reward parked; once per completion.
    std::int32_t ParkLevelCompletion();

    // Event handlers (subscribed at creation, unsubscribed when destroyed).
    void HandleLevelLoaded(LevelLoadedEvent& event);
    void HandlePlatformLanded(PlatformLandedEvent& event);
    void HandleStarCollected(CoinItemCollectedEvent& event);
    void HandlePlayerDeath(PlayerDeathEvent& event);
    void HandlePlayerGrounded(PlayerGroundedEvent& event);
    void HandleLevelComplete(LevelCompleteEvent& event);
    /// The quit-level screen's quit.
    void HandleLevelQuit();
    /// The back key (a back-button action of the back-button service): the quit-level
    /// screen, only in GameStarted with the bird grounded.
    void HandleBackButton();
    /// The main screen is up: the touch surface goes off, so its taps never reach the bird.
    void HandleMainScreenShown();
    /// The main screen went: the touch surface comes back after the start delay.
    void HandleMainScreenHidden();
    /// The win screen went: the coins it showed as pending are credited.
    void HandleWinScreenHidden();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void SetInputRectTopOffset(float offset);
    void ShowPreviewPlatform(bool show);
    void SetTouchSurfaceEnabled(bool enabled);
    engine::Routine EnableTouchSurfaceAfter(float delay);
    /// Credits the pending coins of the win screen and writes the user record.
    static void ConsumePendingCoins();

    ::tovrin::GameState GameState_ = ::tovrin::GameState::Unset;
    bool DidRevive_ = false;
    bool PlayerIsGrounded_ = false;
    std::int64_t RatemePopupOpenedTick_ = 0;
    /// The level whose completion was parked and not yet taken by HandleLevelComplete.
    std::optional<std::int32_t> parkedLevel_;
    engine::Ref<::tovrin::PreviewPlatform> PreviewPlatform_;
    engine::RoutineHandle touchSurfaceRoutine_;
    std::shared_ptr<BackButtonAction> backAction_;
    CommandListRunner quitRunner_;
    bool subscribed_ = false;
};

}  // namespace tovrin
