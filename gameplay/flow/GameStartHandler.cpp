/*
 * Turns a start request into a playable level: it loads the level through LevelManager, generates
 * the opening platforms and then places the player. The chosen and random starts build inside a
 * screen-transition callback, while the pending launch and the plain default start build at once.
 * A std::exception during the build ends in AbandonStart and skips the placement. The player is
 * placed once the skin step calls back, and the same callback swaps the main screen for the game
 * screen.
 */
#include "gameplay/flow/GameStartHandler.h"

#include <exception>
#include <memory>
#include <optional>

#include "frame/AppLaunchTransitionUIController.h"
#include "frame/Poolable.h"
#include "frame/QoDebug.h"
#include "frame/Singleton.h"
#include "gameplay/actions/CoinLevelItem.h"
#include "gameplay/camera/CameraHelper.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "gameplay/environment/GameConfiguration.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/flow/FlowLinksInternal.h"
#include "gameplay/flow/GameScreens.h"
#include "gameplay/flow/GameSession.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "gameplay/flow/LevelStateController.h"
#include "gameplay/flow/MultipleCharacterManager.h"
#include "gameplay/flow/UISwapCommand.h"
#include "gameplay/level/LevelCommands.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/parallax/CreateParallaxBackgroundCommand.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "progress/levelprogress/LevelProgressListener.h"
#include "progress/levelprogress/LevelProgressManager.h"

namespace tovrin {
namespace {

// Prefers the registered singleton and searches the scene's objects only when there is none.
LevelManager* FindLevelManager() {
    if (LevelManager* registered = Singleton::GetInstance<LevelManager>())
        return registered;
    return engine::FindObjectOfType<LevelManager>();
}

PlayerController* FindPlayer() {
    const GameplayEnvironment* environment = Singleton::GetInstance<GameplayEnvironment>();
    return environment ? environment->Player.Get() : nullptr;
}

// Gives 0 without an attempt; SetupWorldBackground changes nothing if the table has no such world.
std::int32_t AttemptWorldID() {
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    return attempt ? attempt->WorldID() : 0;
}

/// A restart rebuilds the window with its coins: the ones this run took already leave again.
void RemoveCoinsTakenInThisRun() {
    // Coins are matched by rounded position, not by identity, so a regenerated coin counts as
    // taken when it stands where the earlier one stood.
    for (CoinLevelItem* coin : engine::FindObjectsOfType<CoinLevelItem>()) {
        const engine::Vector3 place = coin->transform().position();
        if (!GameSessionManager::IsCoinCollectedAt(place.x, place.y))
            continue;
        if (Poolable* poolable = coin->GetComponent<Poolable>())
            poolable->Despawn();
    }
}

/// The bird on its platform: revived, followed by the camera, and the game screen shown.
void PlacePlayer(PlayerController& player, engine::Vector2 position) {
    player.StopReactivation();
    // Position and rotation are written first, so the body is already on its platform when physics
    // is switched on below.
    player.transform().SetLocalPosition({position.x, position.y, 0.0f});
    player.transform().SetLocalRotation(0.0f);
    player.Revive();
    // A reset whose placement was dropped above left the physics off.
    player.EnablePhysicsSimulation();
    // A bird that was not dead keeps its input off until the start delay has passed, so the
    // tap that started the game does not launch it.
    if (!player.InputController || !player.InputController->enabled())
        EnablePlayerInputCommand(player, GameConfiguration::Gameplay().InputDelayOnGameStart);
    // Following starts after the move, so the camera's target is already at its new place. Without
    // a camera the player is still placed.
    if (VirtualCameraController* camera = CameraHelper::Camera())
        camera->SetScreenX(GameStartHandler::PLAYER_SCREEN_X).SetFollow(&player.transform());
}

}  // namespace

GameStartHandler* GameStartHandler::Instance() {
    return Singleton::GetInstance<GameStartHandler>();
}

// An active trial of this id passes with no table lookup or platform check. Otherwise both
// conditions must hold, and the logged reason comes from the one that failed: FindLevel for a
// level it cannot give, CanPlay for too few platforms.
bool GameStartHandler::CanStartLevel(std::int32_t levelID) {
    if (LevelLaunchRequest::ActiveTrial(levelID))
        return true;
    std::string reason;
    const std::optional<LevelDefinition> level = FlowLinks::FindLevel(levelID, &reason);
    if (level && CanPlay(*level, reason))
        return true;
    QoDebug::LogError(TAG, "Level " + std::to_string(levelID) + " cannot be started: " + reason);
    return false;
}

// A level with an end needs at least two countable platforms: 2 - 1 = 1 passes, 1 - 1 = 0 is
// refused. `reason` is written only on refusal.
bool GameStartHandler::CanPlay(const LevelDefinition& level, std::string& reason) {
    if (level.IsEndless || LevelStateController::CountablePlatformCount(level) - 1 >= 1)
        return true;
    reason = Level::ERROR_PLATFORM_COUNT;
    return false;
}

// Shared ending for a build that threw. It resets the level because the exception may have come
// after loading but before the platforms were generated.
void GameStartHandler::AbandonStart(const std::string& reason) {
    QoDebug::LogError(TAG, "The level could not be started: " + reason);
    if (LevelManager* levels = FindLevelManager())
        levels->ResetLevel();
}

void GameStartHandler::StartDefaultGame() {
    LevelManager* levels = FindLevelManager();
    if (!levels)
        return;
    // A pending request takes precedence. The return applies even when Take() yields nothing, so
    // the default level does not start in its place.
    if (LevelLaunchRequest::IsPending()) {
        if (std::optional<LaunchLevel> launch = LevelLaunchRequest::Take())
            StartLaunchedLevel(*levels, *launch);
        return;
    }
    // The level the default start will load; checked first so a level the tables cannot
    // give leaves the main screen untouched.
    if (const LevelProgressDataPtr next = LevelProgressManager::LastUnlockedLevel(false);
        next && !CanStartLevel(next->LevelID()))
        return;
    // Also reached when there is no last unlocked level, since the check above is then skipped; a
    // std::exception from the load is handled below.
    try {
        levels->ResetLevel();
        levels->LoadCurrentDefaultLevel();
        levels->GenerateInitialPlatforms(0, false, true);
    } catch (const std::exception& error) {
        AbandonStart(error.what());
        return;
    }
    // The attempt is read after loading, so the world is that of the current attempt and not of
    // one from before the reset.
    SetupWorldBackground(AttemptWorldID());
    SetupPlayerForGameStart(levels->PlatformPosition(0));
    ParallaxManager::HandleGameStart();
}

void GameStartHandler::StartLaunchedLevel(LevelManager& levels, const LaunchLevel& launch) {
    std::string reason;
    // Checked before the reset, so a refused launch leaves the present level as it is.
    if (!CanPlay(launch.Definition, reason)) {
        QoDebug::LogError(TAG, "The requested level cannot be started: " + reason);
        return;
    }
    try {
        levels.ResetLevel();
        // Progress and definition go in first, because the completing call receives just two flags
        // and works on what has been set.
        levels.SetLevelData(launch.Progress);
        levels.SetCurrentLevel(launch.Definition);
        levels.CompleteLevelLoadingWithCurrentLevel(true, false);
        levels.GenerateInitialPlatforms(0, false, true);
    } catch (const std::exception& error) {
        AbandonStart(error.what());
        return;
    }
    SetupWorldBackground(launch.Progress->WorldID());
    SetupPlayerForGameStart(levels.PlatformPosition(0));
    ParallaxManager::HandleGameStart();
}

void GameStartHandler::StartDefaultGame(std::int32_t worldID, std::int32_t levelID,
                                        std::int32_t startIndex, bool hardStart, bool didRevive) {
    AppLaunchTransitionUIController* cover =
        Singleton::GetInstance<AppLaunchTransitionUIController>();
    // Both conditions are tested before the fade, so a refused level does not begin a transition.
    if (!cover || !CanStartLevel(levelID))
        return;
    // The lambda captures copies, so it stays valid if the transition runs it after this function
    // has returned.
    cover->StartFadeForGameScreenTransition([worldID, levelID, startIndex, hardStart, didRevive] {
        BuildChosenLevel(worldID, levelID, startIndex, hardStart, didRevive);
    });
}

void GameStartHandler::BuildChosenLevel(std::int32_t worldID, std::int32_t levelID,
                                        std::int32_t startIndex, bool hardStart, bool didRevive) {
    // Looked up here and not captured by the transition, so the callback holds no pointer that
    // could go stale.
    LevelManager* levels = FindLevelManager();
    if (!levels)
        return;
    try {
        // A revive builds on the level as it stands; other starts clear it first.
        if (!didRevive)
            levels->ResetLevel();
        // Level and world must both match. If the active trial is level 5 of world 2, a start of
        // level 5 in world 1 loads by id instead.
        if (const LaunchLevel* trial = LevelLaunchRequest::ActiveTrial(levelID);
            trial && worldID == trial->Progress->WorldID()) {
            // A trial has no saved record: its restarts rebuild it from the request.
            levels->SetLevelData(trial->Progress);
            levels->SetCurrentLevel(trial->Definition);
            levels->CompleteLevelLoadingWithCurrentLevel(hardStart, didRevive);
        } else {
            levels->LoadDefaultLevelWithId(worldID, levelID, hardStart, didRevive);
        }
        levels->GenerateInitialPlatforms(startIndex, didRevive, false);
        // Must follow the generation, because it searches the coins that now exist in the scene.
        if (didRevive)
            RemoveCoinsTakenInThisRun();
    } catch (const std::exception& error) {
        // The screen transition has already begun at this point, unlike in the plain default
        // start, so a failed build starts another fade as well as abandoning the level.
        AbandonStart(error.what());
        if (auto* cover = Singleton::GetInstance<AppLaunchTransitionUIController>())
            cover->StartFadeForAppLaunch();
        return;
    }
    SetupWorldBackground(worldID);
    // Uses the requested index, so a start at index 4 puts the player on platform 4 and not on the
    // first.
    SetupPlayerForGameStart(levels->PlatformPosition(startIndex));
    ParallaxManager::HandleGameStart();
}

// There is no level id to check beforehand, so a level that cannot be built shows itself only
// inside the transition.
void GameStartHandler::StartRandomModeGame() {
    AppLaunchTransitionUIController* cover =
        Singleton::GetInstance<AppLaunchTransitionUIController>();
    if (!cover)
        return;
    cover->StartFadeForGameScreenTransition([] { BuildRandomLevel(); });
}

// Has no world id to look up, so the background stays as it is.
void GameStartHandler::BuildRandomLevel() {
    LevelManager* levels = FindLevelManager();
    if (!levels)
        return;
    try {
        levels->LoadRandomPlatformLevel();
        levels->GenerateInitialPlatforms(0, false, false);
    } catch (const std::exception& error) {
        AbandonStart(error.what());
        if (auto* cover = Singleton::GetInstance<AppLaunchTransitionUIController>())
            cover->StartFadeForAppLaunch();
        return;
    }
    SetupPlayerForGameStart(levels->PlatformPosition(0));
    ParallaxManager::HandleGameStart();
}

void GameStartHandler::SetupWorldBackground(std::int32_t worldID) {
    GameStartHandler* handler = Instance();
    // An unknown world or one without a background leaves the current one showing. The handler is
    // needed because it owns the runner that keeps the command list alive.
    const std::optional<WorldDefinition> world = FlowLinks::FindWorld(worldID);
    if (!handler || !world || world->Background.empty())
        return;
    // A background already shown never completes its command: it runs on a list of its own.
    handler->backgroundRunner_.Run(
        {std::make_shared<CreateParallaxBackgroundCommand>(world->Background)});
}

// Uses the same last unlocked level that the plain default start checks, so the main screen shows
// the world that start would offer.
void GameStartHandler::SetupMainScreenBackground() {
    if (const LevelProgressDataPtr offered = LevelProgressManager::LastUnlockedLevel(false))
        SetupWorldBackground(offered->WorldID());
}

void GameStartHandler::SetupPlayerForGameStart(engine::Vector2 position) {
    PlayerController* player = FindPlayer();
    if (!player)
        return;
    PlayerPositionTracker::Current()->SetPlayer(&player->gameObject());
    // The skin callback may run after the player is gone, so it holds a Ref that it can test
    // instead of a raw pointer.
    engine::Ref<PlayerController> bird = player;
    const auto onSkinLoaded = [bird, position] {
        if (!bird)
            return;
        PlacePlayer(*bird, position);
        // The handler is looked up again when the callback runs; without one there is no runner,
        // and the screens are swapped directly.
        if (GameStartHandler* handler = Instance()) {
            handler->swapRunner_.Run(
                {std::make_shared<UISwapCommand>(UIState::Main, UIState::Game)});
        } else {
            GameScreens::Swap(UIState::Main, UIState::Game);
        }
    };
    const std::int32_t skin = GetPlayerSkinIndex();
    // Valid indexes run from 0 to Count() - 1: with 3 characters, index 2 loads a skin and index 3
    // keeps the current one.
    if (skin < 0 || skin >= MultipleCharacterManager::Count()) {
        // No character for this life (the endless level prepares none): keep the bird's skin.
        onSkinLoaded();
        return;
    }
    MultipleCharacterManager::LoadSkin(*player, skin, onSkinLoaded);
}

// The index is the number of lives used: with a maximum of 3, having 3 left gives 0 and 1 left
// gives 2. Without an attempt the maximum is 0, so any lives left make the result negative, which
// the caller treats as no character. The session's life count must be current before this is
// called.
std::int32_t GameStartHandler::GetPlayerSkinIndex() {
    const LevelProgressDataPtr& attempt = LevelProgressListener::Data();
    const std::int32_t maxLife = attempt ? attempt->MaxLife() : 0;
    return maxLife - GameSessionManager::RemainingLifeCount();
}

}  // namespace tovrin
