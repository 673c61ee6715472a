#pragma once
// Connects player progress to the game's tables and session: the "GameConfig" values that
// progress reads (ProgressConfigSource), the level and world tables, the running session's
// perfect landings and the character generator (ProgressContentSource). Installed by the
// user and progress initialisation systems; safe to install again.

namespace tovrin {

class GameplayContentSources {
  public:
    GameplayContentSources() = delete;
    static void Install();
};

}  // namespace tovrin
