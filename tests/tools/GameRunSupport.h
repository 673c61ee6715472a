#pragma once
// Test support for whole games played by the autoplay bot in this process: the game's scenes
// and start-up hooks on a headless engine (60 frames a second, the game's defaults), a fresh
// data folder, the bot attached before start, frames stepped until the bot is done.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTarget.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"
#include "gameplay/flow/LevelLaunchRequest.h"
#include "scenes/GameScenes.h"
#include "tools/autoplay/AutoplayBot.h"

namespace tovrin::test {
using namespace tovrin::autoplay;

using engine::TemporaryFolder;

struct GameRun {
    AutoplayResults Results;
    UserRecord User;
    std::int64_t Frames = 0;
    bool Done = false;
    FlightControllerStats Flight;
};

/// A fresh folder under the system's temporary folder, removed with the object.
/// Plays the game with the bot from a fresh data folder until it is done or `maxFrames`
/// frames ran. `levelCode`: a level code to request, as the game's --level-code does.
inline GameRun PlayGame(const AutoplayOptions& options, std::int64_t maxFrames,
                        const std::optional<std::string>& levelCode = std::nullopt) {
    TemporaryFolder data("tovrin-bot");
    engine::DataPaths::SetPersistentDataPath(data.path());
    GameRun run;
    {
        engine::EngineSettings settings;
        engine::Engine engine(settings);
        if (options.Scope == AutoplayScope::Level)
            LevelLaunchRequest::RequestLevel(options.LevelID);
        if (levelCode)
            LevelLaunchRequest::RequestLevelCode(*levelCode);
        engine::Screen::SetResolution(engine::RenderTarget::kDefaultWidth,
                                      engine::RenderTarget::kDefaultHeight);
        RegisterGameScenes(engine.sceneRegistry());
        RegisterStartHooks(engine);
        AutoplayOptions bot = options;
        if (std::getenv("TOVRIN_BOT_TRACE"))
            bot.Trace = &std::cerr;
        std::unique_ptr<AutoplayBot> player = AutoplayBot::Attach(engine, bot);
        engine.Start();
        while (!engine.QuitRequested() && run.Frames < maxFrames) {
            engine.Step();
            ++run.Frames;
        }
        run.Results = player->results();
        run.User = AutoplayResults::ReadUser();
        run.Done = player->done();
        run.Flight = player->flightStats();
        player.reset();
        if (!engine.QuitRequested())
            engine.Quit();
    }
    return run;
}

}  // namespace tovrin::test
