#pragma once
// GameplayRun: the gameplay side of a `tovrin` run: the level to start (--level,
// --level-code), the input replay to play (--replay) and the recording to write (--record),
// and the summary keys of the play ("landings", "platformIndex", "score", "coinsCollected",
// "died"). App calls it around its frame loop.

#include <iosfwd>
#include <optional>

#include "app/game/AppOptions.h"
#include "engine/input/InputReplay.h"

namespace tovrin::app {

class GameplayRun {
  public:
    explicit GameplayRun(const AppOptions& options) : options_(options) {}
    GameplayRun(const GameplayRun&) = delete;
    GameplayRun& operator=(const GameplayRun&) = delete;

    /// Before the engine exists: reads the replay file. False, with a message on `err`, when
    /// the replay does not read.
    bool Prepare(std::ostream& err);
    /// Right after the Engine is made, before its Start: queues the level request.
    void OnEngineCreated();
    /// Right after Engine::Start: adds the summary keys, starts the replay and the recording.
    void OnEngineStarted();
    /// After the last frame, with the engine alive: writes the recording. False, with a
    /// message on `err`, when it could not be written.
    bool OnRunEnded(std::ostream& err);

  private:
    const AppOptions& options_;
    std::optional<engine::InputReplay> replay_;
};

}  // namespace tovrin::app
