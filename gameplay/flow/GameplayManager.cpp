#include "gameplay/flow/GameplayManager.h"

#include "audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchSurface.h"
#include "frame/AppLaunchTransitionUIController.h"
#include "frame/BackButtonService.h"
#include "frame/QoDebug.h"
#include "frame/Singleton.h"
#include "gameplay/actions/CoinItemCollectedEvent.h"
#include "gameplay/camera/CameraHelper.h"
#include "gameplay/camera/VibrationSystem.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/flow/GameScreens.h"
#include "gameplay/flow/GameStartHandler.h"
#include "gameplay/flow/LevelCompleteEvent.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "gameplay/flow/LevelLoadedEvent.h"
#include "gameplay/flow/LevelStateController.h"
#include "gameplay/flow/ResetGameHandler.h"
#include "gameplay/flow/RunStatistics.h"
#include "gameplay/platforms/PlatformLandedEvent.h"
#include "gameplay/platforms/PreviewPlatform.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerDeathEvent.h"
#include "gameplay/player/PlayerGroundedEvent.h"
#include "gameplay/scoring/ScoreManager.h"
#include "gameplay/tutorial/TutorialSystem.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/OnboardingProgressManager.h"
#include "progress/rewards/RewardSource.h"
#include "progress/user/UserManager.h"

namespace tovrin {
namespace {

ScoreManager* Scores() {
    return Singleton::GetInstance<ScoreManager>();
}

std::int64_t LevelCompleteScore() {
    const ScoreManager* scores = Scores();
    return scores ? scores->ScoreForLevelComplete() : 0;
}

std::int32_t AttemptLevelID() {
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    return attempt ? attempt->LevelID() : 0;
}

}  // namespace

void GameplayManager::SetGameState(::tovrin::GameState state) {
    if (GameState_ == state)
        return;
    GameState_ = state;
    QoDebug::Log(TAG, std::string("Game state ") + GameStateName(state));
}

bool GameplayManager::IsInGame() const {
    return GameState_ == ::tovrin::GameState::GameReady ||
           GameState_ == ::tovrin::GameState::GameStarted;
}

::tovrin::PreviewPlatform* GameplayManager::PreviewPlatform() {
    if (!PreviewPlatform_)
        PreviewPlatform_ = engine::FindObjectOfType<::tovrin::PreviewPlatform>(true);
    return PreviewPlatform_.Get();
}

::tovrin::TutorialSystem& GameplayManager::TutorialSystem() {
    if (auto* existing = GetComponent<::tovrin::TutorialSystem>())
        return *existing;
    auto& tutorial = gameObject().AddComponent<::tovrin::TutorialSystem>();
    tutorial.FlapTutorialTextTemplate = FlapTutorialTextPrefab;
    tutorial.GlideTutorialTextTemplate = GlideTutorialTextPrefab;
    tutorial.AddDidGlideTutorialEnd(Callback<>(this, 0, [] {
        const GameplayEnvironment* environment = Singleton::GetInstance<GameplayEnvironment>();
        if (PlayerController* player = environment ? environment->Player.Get() : nullptr)
            player->HandleGlideTutorialEnd();
    }));
    return tutorial;
}

void GameplayManager::Awake() {
    RewardManager::SetRewardSystem(&RewardSystem);
    Subscribe();
}

void GameplayManager::Start() {
    PlatformLandHandler.GoalPlatformGlow = GoalPlatformGlow;
    PlatformLandHandler.Init();
    CoinCollectAnimationHandler.Init();
    RewardSystem.Init();
    engine::Ref<GameplayManager> self = this;
    backAction_ = BackButtonService::AddBackButtonAction(
        [self] {
            if (self)
                self->HandleBackButton();
        },
        false);
}

void GameplayManager::OnDestroy() {
    Unsubscribe();
    BackButtonService::RemoveBackButtonAction(backAction_);
    backAction_.reset();
    RewardManager::ClearRewardSystem(&RewardSystem);
}

void GameplayManager::Subscribe() {
    if (subscribed_)
        return;
    subscribed_ = true;
    LevelLoadedEvent::AddObserver({this, &GameplayManager::HandleLevelLoaded});
    LevelCompleteEvent::AddObserver({this, &GameplayManager::HandleLevelComplete});
    PlatformLandedEvent::AddObserver({this, &GameplayManager::HandlePlatformLanded});
    CoinItemCollectedEvent::AddObserver({this, &GameplayManager::HandleStarCollected});
    PlayerDeathEvent::AddObserver({this, &GameplayManager::HandlePlayerDeath});
    PlayerGroundedEvent::AddObserver({this, &GameplayManager::HandlePlayerGrounded});
}

void GameplayManager::Unsubscribe() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    LevelLoadedEvent::RemoveObserver({this, &GameplayManager::HandleLevelLoaded});
    LevelCompleteEvent::RemoveObserver({this, &GameplayManager::HandleLevelComplete});
    PlatformLandedEvent::RemoveObserver({this, &GameplayManager::HandlePlatformLanded});
    CoinItemCollectedEvent::RemoveObserver({this, &GameplayManager::HandleStarCollected});
    PlayerDeathEvent::RemoveObserver({this, &GameplayManager::HandlePlayerDeath});
    PlayerGroundedEvent::RemoveObserver({this, &GameplayManager::HandlePlayerGrounded});
}

void GameplayManager::HandleLevelLoaded(LevelLoadedEvent& event) {
    if (!event.LevelData)
        return;
    CameraHelper::EnableHorizontalFollow(true);
    CameraHelper::SetSmoothness(CAMERA_SMOOTHNESS_DEFAULT);
    SetInputRectTopOffset(INPUT_RECT_OFFSET_IN_GAME);
    ShowPreviewPlatform(false);
    if (ScoreManager* scores = Scores())
        scores->InitializeScores();
    DidRevive_ = event.LevelData->DidRevive;
    const Level& level = LevelStateController::OnLevelLoaded(*event.LevelData);
    TutorialSystem().OnLevelLoaded(*event.LevelData);
    GameSessionManager::StartNewSession(SESSION_ID, level.RemainingLifeCount, level.PlatformCount);
    SetGameState(::tovrin::GameState::GameReady);
}

void GameplayManager::HandlePlatformLanded(PlatformLandedEvent& event) {
    const bool firstLandingAfterRevive = DidRevive_;
    const PlatformLandedState landingState =
        firstLandingAfterRevive && event.State != PlatformLandedState::Failed
            ? PlatformLandedState::Success
            : event.State;
    LevelStateController::OnPlatformLanded(landingState, firstLandingAfterRevive);
    DidRevive_ = false;
    RunStatistics::CountLanding(landingState);
    TutorialSystem().OnPlatformLanded(landingState);
    if (engine::GameObject* platform = event.Sender.Get()) {
        const engine::Vector3 position = platform->transform().position();
        PlatformLandHandler.PlayAnimation(position, landingState, event.Type);
        PlatformLandHandler.PlayGlowEffect(platform->transform(), landingState, event.SizeMark);
        if (event.State != PlatformLandedState::Failed && event.IsGoal)
            PlatformLandHandler.PlayGoalPlatformGlowEffect(position);
    }
    PlatformLandHandler.PlayAudio(landingState, event.IsGoal);
    GameSessionManager::OnPlatformLanded(landingState, event.Index);
    if (landingState == PlatformLandedState::Perfect) {
        GameSessionManager::OnPlatformPerfectLanded(landingState);
        LevelStateController::OnPlatformPerfectLanded(landingState);
    }
    SetGameState(::tovrin::GameState::GameStarted);
}

void GameplayManager::HandleStarCollected(CoinItemCollectedEvent& event) {
    // A coin after the win (the goal's own perfect-landing bonus may come after it) has no
    // level score to join: the win banked the landings and cleared the level score, and a
    // point added now would show a lower total at the goal and carry into the next level.
    if (GameState_ != ::tovrin::GameState::GameComplete)
        LevelStateController::OnCoinCollected();
    // The perfect-landing bonus is sent by the bird; coin items send themselves.
    if (const engine::GameObject* sender = event.Sender.Get();
        !sender || !sender->GetComponent<PlayerController>())
        RunStatistics::CountCoinCollected();
    if (const engine::GameObject* sender = event.Sender.Get())
        CoinCollectAnimationHandler.Play(sender->transform().position());
}

void GameplayManager::HandlePlayerDeath(PlayerDeathEvent& /*event*/) {
    const bool noLifeLeft = GameSessionManager::OnPlayerDeath();
    ScoreManager* scores = Scores();
    if (noLifeLeft) {
        if (scores)
            scores->IncreaseActiveScore(LevelCompleteScore());
        GameSessionManager::StopCurrentSession();
        ShowPreviewPlatform(true);
        SetInputRectTopOffset(INPUT_RECT_OFFSET_INITIAL);
        if (scores) {
            scores->TryHighscoreOverwrite();
            scores->ResetCurrentLevelScore();
            scores->ResetActiveScore();
        }
    }
    SetGameState(::tovrin::GameState::GameReady);
}

void GameplayManager::HandlePlayerGrounded(PlayerGroundedEvent& event) {
    PlayerIsGrounded_ = event.IsGrounded;
}

std::int32_t GameplayManager::ParkLevelCompletion() {
    const GameSession* session = CurrentGameSession();
    const std::int32_t levelID = AttemptLevelID();
    if (!session || !UserManager::IsLoaded() || parkedLevel_ == levelID)
        return 0;
    const std::int32_t reward = RewardSystem.CalculateTotalCoinRewards(*session);
    const bool completesLevel = !LevelLaunchRequest::IsTrialAttempt();
    UserManager::UpdateAndSaveUserData([reward, levelID, completesLevel](UserData& user) {
        if (reward > 0)
            user.AddPendingCoins(RewardSource::LEVEL_COMPLETE, reward);
        if (completesLevel)
            user.CompleteLevel(levelID);
    });
    parkedLevel_ = levelID;
    return reward;
}

void GameplayManager::HandleLevelComplete(LevelCompleteEvent& /*event*/) {
    LevelStateController::OnLevelCompleted();
    if (!WinMusic.empty())
        AudioSystem::Play(WinMusic);
    const std::int32_t levelID = AttemptLevelID();
    const bool parked = parkedLevel_ == levelID;
    parkedLevel_.reset();
    const GameSession* session = CurrentGameSession();
    const std::int32_t reward = session ? RewardSystem.CalculateTotalCoinRewards(*session) : 0;
    const std::int64_t levelScore = LevelCompleteScore();
    const bool completesLevel = !LevelLaunchRequest::IsTrialAttempt();
    UserManager::UpdateAndSaveUserData([=](UserData& user) {
        if (!parked && reward > 0)
            user.AddPendingCoins(RewardSource::LEVEL_COMPLETE, reward);
        if (completesLevel)
            user.CompleteLevel(levelID);
        user.IncreaseActiveScore(levelScore);
        user.IncreaseCumulativeScore(levelScore);
    });
    if (ScoreManager* scores = Scores()) {
        scores->IncreaseActiveScore(levelScore);
        scores->ResetCurrentLevelScore();
    }
    SetGameState(::tovrin::GameState::GameComplete);
    GameSessionManager::StopCurrentSession();
    VibrationSystem::VibrateWithDuration(VibrationSystem::VIBRATION_DURATION_FINAL_PILLAR);
    if (OnboardingProgressManager* onboarding = OnboardingProgressManager::CurrentOrNull())
        onboarding->UpdateUnlockedList();
    ShowPreviewPlatform(true);
    SetInputRectTopOffset(INPUT_RECT_OFFSET_INITIAL);
}

void GameplayManager::HandleLevelQuit() {
    GameSessionManager::StopCurrentSession();
    // The partial score of the quit level does not carry into the next one.
    if (ScoreManager* scores = Scores())
        scores->ResetCurrentLevelScore();
    CameraHelper::SetSmoothness(0.0f);
    CameraHelper::EnableHorizontalFollow(true);
    if (auto* cover = Singleton::GetInstance<AppLaunchTransitionUIController>()) {
        cover->StartFadeForGameScreenTransition([] {
            GameStartHandler::SetupMainScreenBackground();
            ResetGameHandler::QuitLevelToMain();
        });
    } else {
        GameStartHandler::SetupMainScreenBackground();
        ResetGameHandler::QuitLevelToMain();
    }
    ShowPreviewPlatform(true);
    SetGameState(::tovrin::GameState::GameReady);
}

void GameplayManager::HandleBackButton() {
    if (GameState_ != ::tovrin::GameState::GameStarted || !PlayerIsGrounded_)
        return;
    GameScreens::Show(UIState::QuitLevel);
}

void GameplayManager::HandleMainScreenShown() {
    touchSurfaceRoutine_.Stop();
    SetTouchSurfaceEnabled(false);
}

void GameplayManager::HandleWinScreenHidden() {
    ConsumePendingCoins();
}

void GameplayManager::HandleMainScreenHidden() {
    if (!isActiveAndEnabled())
        return;
    touchSurfaceRoutine_.Stop();
    touchSurfaceRoutine_ =
        StartRoutine(EnableTouchSurfaceAfter(GameConfiguration::Gameplay().InputDelayOnGameStart));
}

engine::Routine GameplayManager::EnableTouchSurfaceAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    SetTouchSurfaceEnabled(true);
}

void GameplayManager::ConsumePendingCoins() {
    UserManager::UpdateAndSaveUserData([](UserData& user) { user.ConsumePendingCoins(); });
}

void GameplayManager::SetInputRectTopOffset(float offset) {
    if (engine::RectTransform* rect = InputButtonRect.Get()) {
        engine::Vector2 offsetMax = rect->offsetMax();
        offsetMax.y = offset;
        rect->SetOffsetMax(offsetMax);
    }
}

void GameplayManager::ShowPreviewPlatform(bool show) {
    if (::tovrin::PreviewPlatform* preview = PreviewPlatform())
        preview->SetActive(show);
}

void GameplayManager::SetTouchSurfaceEnabled(bool enabled) {
    engine::RectTransform* rect = InputButtonRect.Get();
    if (!rect)
        return;
    if (auto* surface = rect->GetComponent<engine::TouchSurface>())
        surface->SetEnabled(enabled);
}

}  // namespace tovrin
