/*
 * Queues the commands that create the level's objects and passes their results on through the
 * shared environment. The two creation callbacks copy the bounds and the player out of their
 * commands, and the completion callback ends the system's initialization. Completion therefore
 * depends on the command list, not on Init returning.
 */
#include "gameplay/environment/GameplayInitializerSystem.h"

#include <optional>

#include "frame/ExceptionThrower.h"
#include "gameplay/environment/GameplayEnvironment.h"
#include "gameplay/flow/GameScreens.h"
#include "gameplay/level/LevelBounds.h"
#include "gameplay/parallax/CreateParallaxBackgroundCommand.h"
#include "gameplay/parallax/ParallaxManager.h"
#include "gameplay/player/PlayerController.h"
#include "progress/levelprogress/LevelProgressManager.h"
#include "remote/config/EagerConfigSystem.h"
#include "remote/config/levels/WorldsConfigManager.h"

namespace tovrin {

// Falls back in steps: no saved world or no config system returns the default at once, while a
// missing definition, an empty background or a GameException reaches the last return.
std::string GameplayInitializerSystem::StartBackgroundID() {
    const std::string fallback(ParallaxManager::DEFAULT_PARALLAX_BACKGROUND_ID);
    const WorldProgressData* world = LevelProgressManager::LastSavedWorld();
    if (!world || !EagerConfigSystem::Current())
        return fallback;
    try {
        const std::optional<WorldDefinition> definition =
            WorldsConfigManager::GetWorld(world->WorldID);
        if (definition && !definition->Background.empty())
            return definition->Background;
    } catch (const GameException&) {
        // A world the tables cannot describe still gets a background.
    }
    return fallback;
}

void GameplayInitializerSystem::Init(GameplayEnvironment& environment) {
    // Must come first: the creation callbacks fetch the environment through Environment(), which
    // is null until the base has stored it.
    GameplaySystem::Init(environment);
    // (The engine has no switch that mutes the contact callbacks of a disabled collider: it
    // reports the pair's exit. The gameplay's conditions act on entering contacts.)
    if (GameScreens* screens = GameScreens::Installed())
        screens->ShowCoinCounter();
    processor_ = std::make_unique<CommandProcessor>();
    // The bounds and player callbacks are tied to their own commands here, which is what makes
    // their downcasts valid. StartBackgroundID() is evaluated while the list is being built,
    // before any command runs.
    processor_->Add(std::make_shared<CreateLevelCeilingCommand>(CreateLevelCeilingOptions))
        .Add(std::make_shared<CreateBoundsCommand>(CreateLevelBoundsOptions),
             {this, &GameplayInitializerSystem::OnBoundsCreated})
        .Add(std::make_shared<CreatePlayerCommand>(CreatePlayerOptions),
             {this, &GameplayInitializerSystem::OnPlayerCreated})
        .Add(std::make_shared<CreateParallaxBackgroundCommand>(StartBackgroundID()))
        .SetCompleteCallback({this, &GameplayInitializerSystem::OnCommandsComplete});
    processor_->Process();
    GameScreens::Show(UIState::Main);
}

// The static_cast has no runtime check, so this handler may be registered with a
// CreateBoundsCommand alone.
void GameplayInitializerSystem::OnBoundsCreated(CommandBase& command) {
    if (GameplayEnvironment* environment = Environment())
        environment->LevelBounds = static_cast<CreateBoundsCommand&>(command).LevelBounds();
}

void GameplayInitializerSystem::OnPlayerCreated(CommandBase& command) {
    if (GameplayEnvironment* environment = Environment())
        environment->Player = static_cast<CreatePlayerCommand&>(command).CreatedPlayer();
}

// Disposes the list but leaves processor_ owning the object, as this call comes from that
// processor's own callback.
void GameplayInitializerSystem::OnCommandsComplete(CommandProcessor& processor) {
    processor.Dispose();
    DoneInitialization();
}

}  // namespace tovrin
