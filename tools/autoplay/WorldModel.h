#pragma once
// WorldModel: what the bird may touch ahead, as the autoplay bot predicts it: the platforms
// of the level window (landable), the spikes (deadly) and solid things in the way (the
// ceiling), each a box with its motion: still, sweeping back and forth along one axis (moving
// platforms and spikes), or dropping (a falling platform that has let go).
//
// Times are game seconds from now; an obstacle's origin at time 0 is where it stands now.

#include <cstdint>
#include <vector>

#include "content/PlatformType.h"
#include "engine/core/Math.h"

namespace tovrin::autoplay {

enum class ObstacleKind {
    /// A platform the bird lands on from above (judged by its origin and half width).
    Platform,
    /// Kills the bird at any touch.
    Spike,
    /// Stops the bird's motion into it, harmlessly (the ceiling).
    Wall,
};

enum class ObstacleMotion { Still, Sweep, Drop };

struct Obstacle {
    ObstacleKind Kind = ObstacleKind::Platform;
    PlatformType Type = PlatformType::Static;
    /// The platform's slot index, -1 for obstacles that are not platforms.
    std::int32_t Index = -1;
    bool IsGoal = false;
    /// Where the object's origin stands now (a platform's origin is its top centre).
    engine::Vector2 Origin{};
    /// The collider's box relative to the origin.
    engine::Vector2 BoxMin{};
    engine::Vector2 BoxMax{};
    /// The landing judgement's half width (the collider's, rounded to 2 decimals).
    float HalfWidth = 0.0f;

    ObstacleMotion Motion = ObstacleMotion::Still;
    /// Sweep: axis 0 (x) or 1 (y), the low end and length of the sweep, its speed in units
    /// per second, and how far along the unfolded there-and-back path (0 to 2 * Range) the
    /// obstacle is now.
    int Axis = 0;
    float SweepLow = 0.0f;
    float Range = 0.0f;
    float Speed = 0.0f;
    float Phase = 0.0f;
    /// Drop: the velocity now and the downward acceleration.
    engine::Vector2 DropVelocity{};
    float DropAcceleration = 0.0f;

    /// The origin at `seconds` from now.
    engine::Vector2 OriginAt(float seconds) const;
    /// The origin's velocity at `seconds` from now.
    engine::Vector2 VelocityAt(float seconds) const;
    /// The along-axis phase of a sweep whose obstacle stands at `position` moving up the axis
    /// (`forward`) or down it.
    static float SweepPhase(float position, float low, float range, bool forward);
};

struct WorldModel {
    std::vector<Obstacle> Obstacles;
    /// The open box the bird must stay in (the death zone around the level window, or a
    /// depth below the lowest platform): it is lost once its circle touches an edge.
    float FloorY = -20.0f;
    float CeilingY = 1.0e6f;
    float MinX = -1.0e6f;
    float MaxX = 1.0e6f;

    /// The obstacle index of the platform with slot `index`, or -1.
    int FindPlatform(std::int32_t index) const;
};

}  // namespace tovrin::autoplay
