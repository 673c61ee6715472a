/*
 * Predicts an obstacle's position and velocity some seconds ahead, in closed form from its stored
 * values. A sweep is unfolded into a path of length 2 * Range, and position and velocity both
 * derive from that one phase. Queries change nothing, so times may be asked in any order.
 */
#include "tools/autoplay/WorldModel.h"

#include <cmath>

namespace tovrin::autoplay {
namespace {

/// Position along a there-and-back sweep of length `range` after `travelled` units of the
/// unfolded path.
float Fold(float travelled, float range) {
    // A zero range would make the period zero, and fmod would then return NaN.
    if (range <= 0.0f)
        return 0.0f;
    const float period = 2.0f * range;
    float s = std::fmod(travelled, period);
    // fmod keeps the sign of its first argument, so a negative result is shifted into the period.
    if (s < 0.0f)
        s += period;
    // With range 4, 5 units travelled folds to 8 - 5 = 3, on the way back.
    return s <= range ? s : period - s;
}

bool MovesForward(float travelled, float range) {
    if (range <= 0.0f)
        return true;
    const float period = 2.0f * range;
    float s = std::fmod(travelled, period);
    if (s < 0.0f)
        s += period;
    return s < range;
}

}  // namespace

engine::Vector2 Obstacle::OriginAt(float seconds) const {
    switch (Motion) {
        case ObstacleMotion::Sweep: {
            engine::Vector2 at = Origin;
            // Replaces only the swept coordinate; the other stays at Origin.
            const float along = SweepLow + Fold(Phase + Speed * seconds, Range);
            (Axis == 0 ? at.x : at.y) = along;
            return at;
        }
        case ObstacleMotion::Drop:
            return Origin + DropVelocity * seconds +
                   engine::Vector2{0.0f, -0.5f * DropAcceleration * seconds * seconds};
        case ObstacleMotion::Still:
        default:
            return Origin;
    }
}

engine::Vector2 Obstacle::VelocityAt(float seconds) const {
    switch (Motion) {
        case ObstacleMotion::Sweep: {
            const float speed = MovesForward(Phase + Speed * seconds, Range) ? Speed : -Speed;
            return Axis == 0 ? engine::Vector2{speed, 0.0f} : engine::Vector2{0.0f, speed};
        }
        case ObstacleMotion::Drop:
            return DropVelocity + engine::Vector2{0.0f, -DropAcceleration * seconds};
        case ObstacleMotion::Still:
        default:
            return {};
    }
}

float Obstacle::SweepPhase(float position, float low, float range, bool forward) {
    float along = position - low;
    if (along < 0.0f)
        along = 0.0f;
    if (along > range)
        along = range;
    // The inverse of Fold: 3 units above the low end with range 4 gives phase 3 going up and 5
    // going down.
    return forward ? along : 2.0f * range - along;
}

int WorldModel::FindPlatform(std::int32_t index) const {
    for (std::size_t i = 0; i < Obstacles.size(); ++i) {
        const Obstacle& obstacle = Obstacles[i];
        if (obstacle.Kind == ObstacleKind::Platform && obstacle.Index == index)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tovrin::autoplay
