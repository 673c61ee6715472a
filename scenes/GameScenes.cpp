#include "scenes/GameScenes.h"

#include "art/GameArt.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/render/SpriteLibrary.h"
#include "frame/GlobalContext.h"
#include "frame/RunSummary.h"
#include "frame/SceneNames.h"
#include "remote/FlightHelper.h"
#include "scenes/SceneBuilders.h"

namespace tovrin {

void RegisterGameScenes(engine::SceneRegistry& registry) {
    registry.Register(SceneBuildIndex::BOOT, SceneNames::BOOT, &BuildBootScene);
    registry.Register(SceneBuildIndex::SPLASH, SceneNames::SPLASH, &BuildSplashScene);
    registry.Register(SceneBuildIndex::GAME, SceneNames::GAME, &BuildGameScene);
}

void RegisterStartHooks(engine::Engine& engine) {
    RegisterGameArt(engine::SpriteLibrary::Global(), engine::AudioClipLibrary::Global());
    // The global context starts the Flight download as it is created, so the real downloader
    // must be in place before the first scene loads.
    FlightHelper::InstallInGlobalContext();
    // Which tables the run plays on: a download, the cache file or the built-in copy.
    RunSummary::Set("flightSource", [] {
        FlightHelper& flight = FlightHelper::Instance();
        flight.FlightData();  // loads on first access, as the first table lookup would
        return RunSummary::Text(FlightSourceName(flight.Source()));
    });
    engine.AddBeforeFirstSceneLoadHook(&GlobalContext::OnBeforeSceneLoadRuntimeMethod);
}

}  // namespace tovrin
