#pragma once
// GameStateReader: what the autoplay bot reads from the running game to predict a flight. It
// only reads: the bird (body, tuning, grounded state, the platform it stands on), the level
// window (platforms, spikes, their motion), the ceiling, the death zone around the window,
// and the first level's lessons. Nothing here moves an object or calls into game logic.
//
// A moving platform's direction is not stored anywhere readable, so the reader remembers
// each mover's last position between frames (a fresh one starts at the low end of its sweep,
// moving up the axis).

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "tools/autoplay/FlightModel.h"
#include "tools/autoplay/FlightPlanner.h"
#include "tools/autoplay/WorldModel.h"

namespace tovrin {
class DeathBounds;
class LevelCeiling;
class LevelManager;
class Platform;
class PlayerController;
class TutorialSystem;
}  // namespace tovrin

namespace tovrin::autoplay {

/// One reading of the game, taken between two frames.
struct GameReading {
    FlightTuning Tuning;
    BirdState Bird;
    WorldModel World;
    PlanGoal Goal;
    /// The bird may take input (enabled, alive, not disabled for a kill).
    bool InputReady = false;
    /// Slot index of the level's goal platform (-1 while it is not in the window).
    std::int32_t GoalIndex = -1;
};

class GameStateReader {
  public:
    /// The bird in play, or nullptr.
    static PlayerController* FindPlayer();
    static LevelManager* FindLevelManager();
    /// The first level's tutorial, or nullptr.
    static TutorialSystem* FindTutorial();

    /// Reads the game. `lastPressClock`: game seconds of the frame that processed the bot's
    /// last press (the flap lesson's timer runs from it). nullopt without a bird in play.
    std::optional<GameReading> Read(std::optional<double> lastPressClock);

    /// Forgets what it remembered of moving platforms (a new level).
    void Reset() { movers_.clear(); }

  private:
    struct MoverMemory {
        engine::Ref<engine::GameObject> Object;
        std::int32_t Index = -1;
        float Along = 0.0f;
        bool Forward = true;
        bool Seen = false;
    };

    static FlightTuning ReadTuning(const PlayerController& player);
    static BirdState ReadBird(const PlayerController& player, const FlightTuning& tuning);
    static LessonState ReadLessons(const PlayerController& player,
                                   std::optional<double> lastPressClock);
    void ReadPlatforms(LevelManager& level, WorldModel& world);
    std::optional<Obstacle> ReadPlatform(Platform& platform, LevelManager& level);
    void ReadMotion(Platform& platform, LevelManager& level, Obstacle& obstacle);
    void ReadCeiling(WorldModel& world);
    void ReadDeathZone(WorldModel& world);
    void FindGround(const PlayerController& player, GameReading& reading) const;
    void ChooseTarget(GameReading& reading, const PlayerController& player) const;
    /// Slot index of the platform the bird stands on, or left last (-1 when unknown).
    std::int32_t CurrentIndex(const PlayerController& player, const GameReading& reading) const;

    std::vector<MoverMemory> movers_;
    std::vector<MoverMemory> seenThisRead_;
    /// The object of each obstacle of the last reading, in the same order.
    std::vector<const engine::GameObject*> objects_;
    engine::Ref<LevelCeiling> ceiling_;
    engine::Ref<DeathBounds> deathZone_;
};

}  // namespace tovrin::autoplay
