/*
 * Moves one predicted bird through a frame at a time and reports how its flight ended, if it did.
 * RunFrame drives the work: it leaves input, integration, the glide rule and the lesson timer to
 * BirdInput, while contacts are settled here, by Ride for a standing bird and by Collide for a
 * moving one. Collide discards distant obstacles, finds the earliest new touch of the step and
 * passes it to Bump or Classify. All that carries over between steps lives in the caller's
 * BirdState, above all its Touching bits, which MarkTouching can fill in for a bird already in
 * contact.
 */
#include "tools/autoplay/FlightSimulator.h"

#include <algorithm>

#include "gameplay/platforms/PlatformLandingCalculator.h"

namespace tovrin::autoplay {
namespace {

constexpr int kTouchBits = 64;

// Shifting a 64-bit value by 64 or more is undefined, so a larger index yields no bit. Touching
// cannot remember such an obstacle, and Collide takes each overlapping step as a new touch.
std::uint64_t Bit(int index) {
    return index < kTouchBits ? (std::uint64_t{1} << index) : 0;
}

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

FlightSimulator::FlightSimulator(const FlightTuning& tuning, const WorldModel& world,
                                 const FramePacing& pacing)
    : tuning_(tuning), world_(world), pacing_(pacing) {
    // The boxes stand in the same order as world.Obstacles and Collide reads both with one index,
    // so the obstacle list must not grow or be reordered while the simulator is in use.
    reach_.reserve(world.Obstacles.size());
    for (const Obstacle& obstacle : world.Obstacles) reach_.push_back(ReachOf(obstacle));
}

FlightSimulator::Reach FlightSimulator::ReachOf(const Obstacle& obstacle) {
    Reach reach{obstacle.Origin + obstacle.BoxMin, obstacle.Origin + obstacle.BoxMax};
    // Only the swept axis is widened. A horizontal sweep with SweepLow 13, Range 4 and a box from
    // -1 to 1 reaches from 12 to 18 in x, and keeps its present extent in y.
    if (obstacle.Motion == ObstacleMotion::Sweep) {
        float& low = obstacle.Axis == 0 ? reach.Low.x : reach.Low.y;
        float& high = obstacle.Axis == 0 ? reach.High.x : reach.High.y;
        const engine::Vector2 boxLow = obstacle.BoxMin, boxHigh = obstacle.BoxMax;
        low = obstacle.SweepLow + (obstacle.Axis == 0 ? boxLow.x : boxLow.y);
        high = obstacle.SweepLow + obstacle.Range + (obstacle.Axis == 0 ? boxHigh.x : boxHigh.y);
    } else if (obstacle.Motion == ObstacleMotion::Drop) {
        reach.Low.y = -1.0e9f;
        reach.Low.x = -1.0e9f;
        reach.High.x = 1.0e9f;
    }
    return reach;
}

FlightEvent FlightSimulator::RunFrame(BirdState& state, int frame, FrameInput input) const {
    const float now = pacing_.FrameTime(frame);
    if (input.Press)
        BirdInput::Press(state, tuning_, now);
    if (input.Release)
        BirdInput::Release(state, tuning_);
    // Obstacles run one frame behind the clock used for input: with frames of 0.02 s, frame 3 has
    // its press at 0.08 s but meets obstacles where they are at 0.06 s.
    const float obstacleTime = pacing_.ObstacleTime(frame);
    const int steps = pacing_.StepsIn(frame);
    for (int step = 0; step < steps; ++step) {
        if (state.Grounded) {
            // Frame 0 asks for no margin, so a bird that really stands close to an edge is still
            // supported. If it is not, it falls through to Integrate, whereas in later frames the
            // flight ends.
            const bool supported = Ride(state, obstacleTime, frame > 0 ? kStandMargin : 0.0f);
            if (supported) {
                state.FlapPending = false;
                continue;
            }
            if (frame > 0) {
                // A plan never lets the platform slide away from under the bird: rolling off
                // its edge is not a flight the prediction follows.
                FlightEvent event;
                event.End = FlightEnd::Lost;
                event.At = state.Position;
                event.Frame = frame;
                return event;
            }
        }
        // Taken before Integrate overwrites the position, because Collide searches the segment
        // between the two.
        const engine::Vector2 from = state.Position;
        BirdInput::Integrate(state, tuning_);
        FlightEvent event = Collide(state, from, obstacleTime);
        // A contact that ends the flight takes precedence over leaving the window in the same
        // step. A wall returns None, so the position Bump corrected is still tested here.
        if (event.End == FlightEnd::None && IsOutside(state.Position)) {
            event.End = FlightEnd::Lost;
            event.At = state.Position;
        }
        if (event.End != FlightEnd::None) {
            event.Frame = frame;
            return event;
        }
    }
    BirdInput::ApplyGlideRule(state, tuning_);
    BirdInput::ApplyLessonTimer(state, now);
    return {};
}

bool FlightSimulator::IsOutside(engine::Vector2 feet) const {
    // Touching the death zone is entering it: the circle within the contact skin (and a
    // little more, for prediction error) of its inner edge.
    const float r = tuning_.Radius + kContactSkin + kZoneMargin;
    const float centreY = feet.y + tuning_.Radius;
    // The radius cancels out on the floor side, leaving feet.y - 0.11 < FloorY: with the floor at
    // 0, the bird is lost once its feet are below 0.11.
    return centreY - r < world_.FloorY || centreY + r > world_.CeilingY ||
           feet.x - r < world_.MinX || feet.x + r > world_.MaxX;
}

bool FlightSimulator::Ride(BirdState& state, float obstacleTime, float margin) const {
    // With no known platform there is nothing to follow, so the bird is held still and counts as
    // supported.
    if (state.GroundObstacle < 0 ||
        state.GroundObstacle >= static_cast<int>(world_.Obstacles.size())) {
        state.Velocity = {};
        return true;
    }
    // The bird's circle has no friction: a platform sliding sideways leaves it where it is,
    // one moving up or down carries it; once the platform is no longer under its centre the
    // bird falls (still counted as grounded by the game until it lands).
    const Obstacle& ground = world_.Obstacles[state.GroundObstacle];
    const engine::Vector2 origin = ground.OriginAt(obstacleTime);
    if (state.Position.x < origin.x + ground.BoxMin.x + margin ||
        state.Position.x > origin.x + ground.BoxMax.x - margin)
        return false;
    state.Position.y = origin.y + state.GroundOffset.y;
    state.Velocity = {0.0f, ground.VelocityAt(obstacleTime).y};
    return true;
}

void FlightSimulator::MarkTouching(BirdState& state) const {
    // Uses the obstacles' present origins, so it belongs before frame 0. The ground is marked even
    // without an overlap, so that a launch from it is not taken for a landing at once.
    state.Touching = 0;
    for (std::size_t i = 0; i < world_.Obstacles.size(); ++i) {
        const Obstacle& obstacle = world_.Obstacles[i];
        if (Overlaps(state.Position, obstacle, obstacle.Origin, Clearance(obstacle)))
            state.Touching |= Bit(static_cast<int>(i));
    }
    if (state.GroundObstacle >= 0)
        state.Touching |= Bit(state.GroundObstacle);
}

float FlightSimulator::Clearance(const Obstacle& obstacle) const {
    return obstacle.Kind == ObstacleKind::Spike ? spikeClearance_ : 0.0f;
}

bool FlightSimulator::Overlaps(engine::Vector2 feet, const Obstacle& obstacle,
                               engine::Vector2 origin, float extra) const {
    const engine::Vector2 centre{feet.x, feet.y + tuning_.Radius};
    const engine::Vector2 low = origin + obstacle.BoxMin;
    const engine::Vector2 high = origin + obstacle.BoxMax;
    // The distance runs from the circle's centre to the nearest point of the box; a centre inside
    // the box gives 0 and touches. Comparing squares avoids a root.
    const float dx = centre.x - std::clamp(centre.x, low.x, high.x);
    const float dy = centre.y - std::clamp(centre.y, low.y, high.y);
    const float reach = tuning_.Radius + kContactSkin + extra;
    return dx * dx + dy * dy <= reach * reach;
}

FlightEvent FlightSimulator::Collide(BirdState& state, engine::Vector2 from,
                                     float obstacleTime) const {
    int first = -1;
    float firstFraction = 2.0f;
    engine::Vector2 firstOrigin{};
    // Includes the spike clearance for every kind of obstacle, so this quick test never discards
    // one that Overlaps would accept.
    const float reachRadius = tuning_.Radius + kContactSkin + spikeClearance_;
    const engine::Vector2 centre{state.Position.x, state.Position.y + tuning_.Radius};
    for (std::size_t i = 0; i < world_.Obstacles.size(); ++i) {
        const int index = static_cast<int>(i);
        const Reach& reach = reach_[i];
        if (centre.x + reachRadius < reach.Low.x || centre.x - reachRadius > reach.High.x ||
            centre.y + reachRadius < reach.Low.y || centre.y - reachRadius > reach.High.y) {
            state.Touching &= ~Bit(index);
            continue;
        }
        const Obstacle& obstacle = world_.Obstacles[i];
        const engine::Vector2 origin = obstacle.OriginAt(obstacleTime);
        const float extra = Clearance(obstacle);
        if (!Overlaps(state.Position, obstacle, origin, extra)) {
            // Contact is over, so the next touch of this obstacle counts as new.
            state.Touching &= ~Bit(index);
            continue;
        }
        if (state.Touching & Bit(index))
            continue;
        // The earliest point of the step's segment that touches.
        float lo = 0.0f, hi = 1.0f;
        if (Overlaps(from, obstacle, origin, extra)) {
            hi = 0.0f;
        } else {
            // Bisection keeps hi at a touching point and lo at a clear one. Ten halvings narrow
            // the gap to 1/1024 of the step, and using hi means the reported point does touch.
            for (int iteration = 0; iteration < 10; ++iteration) {
                const float mid = 0.5f * (lo + hi);
                (Overlaps(Lerp(from, state.Position, mid), obstacle, origin, extra) ? hi : lo) =
                    mid;
            }
        }
        // On a tie the obstacle with the lower index wins, since only a strictly earlier touch
        // replaces it.
        if (hi < firstFraction) {
            firstFraction = hi;
            first = index;
            firstOrigin = origin;
        }
    }
    if (first < 0)
        return {};
    // Only the earliest touch is marked. Others met later in the same step stay unmarked and can
    // still count in the next one.
    state.Touching |= Bit(first);
    const engine::Vector2 at = Lerp(from, state.Position, firstFraction);
    const Obstacle& obstacle = world_.Obstacles[first];
    if (obstacle.Kind == ObstacleKind::Wall) {
        Bump(state, obstacle, at, firstOrigin);
        return {};
    }
    return Classify(obstacle, first, at, firstOrigin);
}

void FlightSimulator::Bump(BirdState& state, const Obstacle& wall, engine::Vector2 at,
                           engine::Vector2 origin) const {
    // A frictionless solid: the bird stops where it touched and keeps only the velocity
    // along the wall.
    state.Position = at;
    const float bottom = origin.y + wall.BoxMin.y;
    const float top = origin.y + wall.BoxMax.y;
    const float centreY = at.y + tuning_.Radius;
    if (centreY <= bottom)
        state.Velocity.y = std::min(state.Velocity.y, 0.0f);
    else if (centreY >= top)
        state.Velocity.y = std::max(state.Velocity.y, 0.0f);
    else
        state.Velocity.x = 0.0f;
}

FlightEvent FlightSimulator::Classify(const Obstacle& obstacle, int index, engine::Vector2 at,
                                      engine::Vector2 origin) const {
    FlightEvent event;
    event.Obstacle = index;
    event.At = at;
    if (obstacle.Kind == ObstacleKind::Spike) {
        event.End = FlightEnd::Killed;
        return event;
    }
    const float top = origin.y + obstacle.BoxMax.y;
    // The circle's centre decides, not the feet: with radius 0.5 and a top at 2.0, the centre must
    // be at 1.98 or higher, so feet at 1.48 still land.
    const bool fromAbove = at.y + tuning_.Radius >= top - 0.02f;
    if (!fromAbove) {
        event.End = FlightEnd::Bumped;
        return event;
    }
    event.End = FlightEnd::Landed;
    event.Offset = PlatformLandingCalculator::RoundTo2Decimals(static_cast<double>(at.x) -
                                                               static_cast<double>(origin.x));
    return event;
}

}  // namespace tovrin::autoplay
