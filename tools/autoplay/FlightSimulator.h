#pragma once
// FlightSimulator: steps the predicted bird frame by frame against a WorldModel, the way the
// game runs a frame: the flap control's press and release first, then the frame's physics
// steps (each may end the flight with a contact), then the glide rule and the flap lesson's
// timer. A grounded bird stays on the platform it stands on (carried up and down, not sideways)
// until it launches or the platform slides away from under it.
//
// Contacts: the bird's circle against each obstacle's box, touching once their distance is
// within the physics engine's contact skin. A platform touched from above is a landing, at
// the point where the circle first touched (where the engine's continuous collision stops
// the bird); a platform touched from the side or below is a bump (the flight ends: the game
// would not ground the bird); a wall (the ceiling) stops the motion into it and the flight
// goes on; a spike kills.

#include <vector>

#include "engine/core/Math.h"
#include "tools/autoplay/FlightModel.h"
#include "tools/autoplay/FramePacing.h"
#include "tools/autoplay/WorldModel.h"

namespace tovrin::autoplay {

enum class FlightEnd {
    /// Still flying (or standing, or frozen).
    None,
    Landed,
    Killed,
    Bumped,
    /// Below the floor or out of the level window.
    Lost,
};

struct FlightEvent {
    FlightEnd End = FlightEnd::None;
    /// The obstacle touched, or -1.
    int Obstacle = -1;
    /// The frame in which the flight ended.
    int Frame = -1;
    /// The bird's feet at the touch.
    engine::Vector2 At{};
    /// Landed: the feet's offset from the platform's origin, rounded as the landing judgement
    /// rounds it.
    float Offset = 0.0f;
};

/// The flap control's edges in one frame (a tap is both: pressed, then released).
struct FrameInput {
    bool Press = false;
    bool Release = false;
};

class FlightSimulator {
  public:
    /// The game's contact skin: shapes touch within this distance.
    static constexpr float kContactSkin = 0.01f;
    /// A bird standing this near its platform's edge counts as falling off in a prediction.
    static constexpr float kStandMargin = 0.15f;
    /// Room kept from the death zone around the level window.
    static constexpr float kZoneMargin = 0.1f;

    /// Keeps references: the three must outlive the simulator.
    FlightSimulator(const FlightTuning& tuning, const WorldModel& world, const FramePacing& pacing);

    /// Extra clearance the prediction keeps from spikes (a touch within it counts).
    FlightSimulator& SetSpikeClearance(float clearance) {
        spikeClearance_ = clearance;
        return *this;
    }

    /// Runs frame `frame` (0 = the next frame) for `state`. End None: the flight goes on.
    FlightEvent RunFrame(BirdState& state, int frame, FrameInput input) const;
    /// Marks the obstacles the bird touches now, so that only a new touch counts.
    void MarkTouching(BirdState& state) const;

    const FlightTuning& tuning() const { return tuning_; }
    const WorldModel& world() const { return world_; }
    const FramePacing& pacing() const { return pacing_; }

  private:
    bool Overlaps(engine::Vector2 feet, const Obstacle& obstacle, engine::Vector2 origin,
                  float extra) const;
    float Clearance(const Obstacle& obstacle) const;
    /// The first new touch of the step from `from` to the bird's position.
    FlightEvent Collide(BirdState& state, engine::Vector2 from, float obstacleTime) const;
    FlightEvent Classify(const Obstacle& obstacle, int index, engine::Vector2 at,
                         engine::Vector2 origin) const;
    /// A wall stops the bird's motion into it; the flight goes on.
    void Bump(BirdState& state, const Obstacle& wall, engine::Vector2 at,
              engine::Vector2 origin) const;
    /// Keeps a grounded bird on its platform; false once the platform is not under it (with
    /// `margin` to spare).
    bool Ride(BirdState& state, float obstacleTime, float margin) const;
    /// Below the floor or in the death zone around the level window.
    bool IsOutside(engine::Vector2 feet) const;

    /// The box each obstacle can be anywhere in over its motion (unbounded below for a
    /// dropping one): a bird outside it cannot touch the obstacle, whatever the time.
    struct Reach {
        engine::Vector2 Low;
        engine::Vector2 High;
    };
    static Reach ReachOf(const Obstacle& obstacle);

    const FlightTuning& tuning_;
    const WorldModel& world_;
    const FramePacing& pacing_;
    std::vector<Reach> reach_;
    float spikeClearance_ = 0.0f;
};

}  // namespace tovrin::autoplay
