#pragma once
// AutoplayBot: plays the game as a player would, for headless runs, tests and level checks.
// It is kept apart from the game: it reads the game's state to decide, and acts only through
// the player's inputs, the flap control (FlightController) and taps on screen buttons found
// by their tags (ScreenPilot):
//   main screen   taps play (after asking for the next level of its list when the play
//                 button would start another one: the same request --level makes)
//   game screen   flies the bird from platform to platform
//   win screen    records the level, taps next level
//   game over     records the level, declines the revive
// A new player's first level starts by itself; when it is not the first of the list the bot
// plays it through without listing it. Once every level of its list is recorded and the main
// screen is back, it asks the engine to quit (AutoplayOptions::QuitWhenDone). Same game, same
// options: same taps, same results.
//
// The run summary gets the keys "levels" and "user" (see AutoplayResults).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/AutoplayResults.h"
#include "tools/autoplay/FlightController.h"
#include "tools/autoplay/ScreenPilot.h"

namespace tovrin::autoplay {

class AutoplayBot {
  public:
    /// Frames the main screen stays up, with no level running, before the bot taps play.
    static constexpr int kMainScreenSettleFrames = 30;
    /// Taps on play that start nothing before the bot gives the level up.
    static constexpr int kPlayAttempts = 2;

    /// Starts a bot on `engine` (before or right after Engine::Start). It runs in the
    /// engine's PostRender stage, after every frame, until it is done or destroyed; keep it
    /// alive for the run (destroy it before the engine).
    static std::unique_ptr<AutoplayBot> Attach(engine::Engine& engine, AutoplayOptions options);
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    const AutoplayResults& results() const { return results_; }
    /// Every level of the list played and the main screen back.
    bool done() const { return done_; }
    /// The levels it plays, once known (the tables are read after start-up).
    const std::vector<std::int32_t>& levels() const { return levels_; }
    const FlightControllerStats& flightStats() const { return flight_.stats(); }

  private:
    AutoplayBot(engine::Engine& engine, AutoplayOptions options);

    void OnFrame();
    void ResolveLevels();
    void OnMainScreen(std::int64_t frame);
    void StartLevel(std::int64_t frame);
    void FinishLevel(bool won, std::int64_t frame);
    /// Records `wanted` as not started and stops (the rest of the list cannot be reached).
    void GiveUp(std::int32_t wanted, std::int64_t frame);
    void Trace(const std::string& line) const;

    engine::Engine* engine_;
    AutoplayOptions options_;
    engine::Subscription frameHook_;
    double frameSeconds_ = 1.0 / 60.0;
    FlightController flight_;
    ScreenPilot pilot_;
    AutoplayResults results_;
    std::vector<std::int32_t> levels_;
    bool levelsResolved_ = false;
    std::size_t nextLevel_ = 0;
    bool inLevel_ = false;
    bool sessionRecorded_ = false;
    /// A level ran already in this engine (the first one may be the game's own start).
    bool firstSessionSeen_ = false;
    /// The level being played is the game's own first start, not one of the list.
    bool unlisted_ = false;
    std::int32_t levelID_ = 0;
    std::int64_t levelStart_ = 0;
    int mainScreenFrames_ = 0;
    int playAttempts_ = 0;
    bool done_ = false;
};

}  // namespace tovrin::autoplay
