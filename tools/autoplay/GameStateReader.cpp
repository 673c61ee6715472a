/*
 * Takes a snapshot of the running game as a GameReading: the bird, its tuning and lesson state,
 * the obstacles around it and the platform to aim for. Read calls the steps in a fixed order,
 * because later ones use what earlier ones stored. World.Obstacles and objects_ are filled side by
 * side, so one index names both an obstacle and its game object, which FindGround and CurrentIndex
 * rely on. Between reads, movers_ keeps the last position and direction of each moving platform,
 * from which ReadMotion tells which way it is going now.
 */
#include "tools/autoplay/GameStateReader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "frame/Pool.h"
#include "frame/SingletonMap.h"
#include "gameplay/flow/GameplayManager.h"
#include "gameplay/level/DeathBounds.h"
#include "gameplay/level/LevelCeiling.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/platforms/Platform.h"
#include "gameplay/platforms/PlatformLandingCalculator.h"
#include "gameplay/platforms/PlatformMovement.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "gameplay/tutorial/TutorialSystem.h"
#include "remote/config/EnableFeatureConfigValue.h"

namespace tovrin::autoplay {
namespace {

/// How far the feet of a grounded bird may be from the top of the platform it stands on.
constexpr float kGroundTolerance = 0.15f;
/// How far below the lowest platform a falling bird counts as lost without a death zone.
constexpr float kFallDepth = 8.0f;

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

/// The open box a frame-shaped outline encloses: the bounding box of the points that lie
/// strictly inside the outline's own bounding box. False when there are none (no frame).
bool InnerBox(const std::vector<engine::Vector2>& outline, engine::Vector2& low,
              engine::Vector2& high) {
    // The outputs are written only when an inner point is found, so a caller must not use them
    // after false.
    if (outline.empty())
        return false;
    engine::Vector2 outerLow = outline.front(), outerHigh = outline.front();
    for (const engine::Vector2 p : outline) {
        outerLow = {std::min(outerLow.x, p.x), std::min(outerLow.y, p.y)};
        outerHigh = {std::max(outerHigh.x, p.x), std::max(outerHigh.y, p.y)};
    }
    constexpr float kEdge = 1e-3f;
    bool found = false;
    // Points on the outer edge, give or take 0.001, are skipped. An outline from 0 to 10 whose
    // hole has corners at 2 and 8 gives a box from (2, 2) to (8, 8).
    for (const engine::Vector2 p : outline) {
        if (p.x <= outerLow.x + kEdge || p.x >= outerHigh.x - kEdge || p.y <= outerLow.y + kEdge ||
            p.y >= outerHigh.y - kEdge)
            continue;
        low = found ? engine::Vector2{std::min(low.x, p.x), std::min(low.y, p.y)} : p;
        high = found ? engine::Vector2{std::max(high.x, p.x), std::max(high.y, p.y)} : p;
        found = true;
    }
    return found;
}

}  // namespace

PlayerController* GameStateReader::FindPlayer() {
    if (const PlayerPositionTracker* tracker = PlayerPositionTracker::CurrentOrNull()) {
        if (engine::GameObject* bird = tracker->Player()) {
            if (PlayerController* player = bird->GetComponent<PlayerController>())
                return player;
        }
    }
    return nullptr;
}

LevelManager* GameStateReader::FindLevelManager() {
    return SingletonMap::GetInstance<LevelManager>();
}

TutorialSystem* GameStateReader::FindTutorial() {
    if (GameplayManager* manager = SingletonMap::GetInstance<GameplayManager>())
        return manager->GetComponent<TutorialSystem>();
    return nullptr;
}

// Returns nothing until the player, its movement and its body all exist. In that case objects_ and
// movers_ still hold the previous read's contents.
std::optional<GameReading> GameStateReader::Read(std::optional<double> lastPressClock) {
    PlayerController* player = FindPlayer();
    if (!player || !player->Movement || !player->Movement->Body)
        return std::nullopt;
    GameReading reading;
    reading.Tuning = ReadTuning(*player);
    reading.Bird = ReadBird(*player, reading.Tuning);
    // Must follow ReadBird, whose result replaces the whole bird state, lesson included.
    reading.Bird.Lesson = ReadLessons(*player, lastPressClock);
    objects_.clear();
    if (LevelManager* level = FindLevelManager())
        ReadPlatforms(*level, reading.World);
    ReadCeiling(reading.World);
    // Must follow ReadPlatforms, which assigns FloorY outright; the death zone then only raises
    // it.
    ReadDeathZone(reading.World);
    // Needs the finished obstacle list, and ChooseTarget in turn starts from the ground found
    // here.
    FindGround(*player, reading);
    ChooseTarget(reading, *player);
    const PlayerInputController* input = player->InputController.Get();
    reading.InputReady =
        !player->IsDead() && !player->InputDisabledForKill && input && input->isActiveAndEnabled();
    return reading;
}

FlightTuning GameStateReader::ReadTuning(const PlayerController& player) {
    const PlayerMovement& movement = *player.Movement;
    const engine::Rigidbody2D& body = *movement.Body;
    FlightTuning tuning;
    tuning.FixedStep = engine::Time::fixedDeltaTime();
    tuning.Gravity = engine::Physics2D::gravity();
    // Mass stays positive in the tuning: a body that reports 0 is given 0.0001.
    tuning.Mass = body.mass() > 0.0f ? body.mass() : 0.0001f;
    // Gravity scale and drag come from the configuration here, while ReadBird takes the body's
    // live values, which can differ from them at the moment of reading.
    tuning.GravityScale = movement.PhysicsConfiguration.GravityScale;
    tuning.Drag = movement.PhysicsConfiguration.Drag;
    const PlayerMovementConfiguration& config = movement.MovementConfiguration;
    tuning.LaunchForce = config.LaunchForce;
    tuning.LaunchSpeed = config.MovementSpeed;
    tuning.FlapForce = config.FlapForce;
    tuning.FlapSpeed = config.FlapMovementSpeed;
    tuning.Method = config.UsedFlapMethod;
    tuning.GlideVelocity = {config.GlidingVelocityX, config.GlidingVelocityY};
    tuning.GlideEnabled = EnableFeatureConfigValue::IsGlideMechanicEnabled();
    // With any other collider, or none, Radius keeps the default of FlightTuning.
    if (const auto* circle =
            dynamic_cast<const engine::CircleCollider2D*>(movement.BodyCollider.Get()))
        tuning.Radius = circle->radius();
    return tuning;
}

BirdState GameStateReader::ReadBird(const PlayerController& player, const FlightTuning& tuning) {
    const PlayerMovement& movement = *player.Movement;
    const engine::Rigidbody2D& body = *movement.Body;
    BirdState bird;
    bird.Position = Flat(player.transform().position());
    bird.Velocity = body.velocity();
    bird.GravityScale = body.gravityScale();
    bird.Drag = body.drag();
    bird.Grounded = player.IsGrounded;
    bird.FlapPending = movement.HasPendingFlap();
    // The force is filled in only for a flap still waiting to be applied; otherwise PendingForce
    // keeps its default.
    if (bird.FlapPending)
        bird.PendingForce = {0.0f, movement.CurrentFlapForce};
    bird.Held = engine::InputSystem::IsPressed(engine::InputControlPaths::kSpace);
    bird.Gliding = movement.IsGliding;
    bird.HasSetGlidingSpeed = movement.HasSetGlidingSpeed;
    bird.GlideForced = movement.DidUnfreezeFromGlideTutorial;
    bird.Frozen = movement.DidFreeze;
    (void)tuning;
    return bird;
}

LessonState GameStateReader::ReadLessons(const PlayerController& player,
                                         std::optional<double> lastPressClock) {
    LessonState lesson;
    const TutorialSystem* tutorial = FindTutorial();
    if (!tutorial)
        return lesson;
    // An enabled tutorial is not enough: the tap hook must also be set for the lesson to count as
    // running.
    lesson.FlapLesson =
        tutorial->IsFlapTutorialEnabled() && PlayerController::DidTapForFlapTutorial() != nullptr;
    lesson.BounceCounter = tutorial->FlapTutorialBounceCounter();
    lesson.BounceLimit = TutorialSystem::FLAP_TUTORIAL_BOUNCE_COUNT;
    lesson.TimerSeconds = TutorialSystem::TUTORIAL_BOUNCE_INTERVAL;
    lesson.TimerRunning = lesson.FlapLesson && tutorial->IsFlapHintTimerRunning();
    // Without a known press the full interval is assumed to remain.
    lesson.TimerEnd = lesson.TimerSeconds;
    if (lastPressClock) {
        // Converts the press clock to seconds from now, as the simulator counts time. With an
        // interval of 3 s, a press at 12.0 read at 13.5 leaves 1.5; a timer already past gives a
        // negative value. The sum is done in double so that a long-running clock loses no
        // precision before the cast.
        lesson.TimerEnd = static_cast<float>(*lastPressClock + lesson.TimerSeconds -
                                             engine::Time::timeAsDouble());
    }
    lesson.FrozenForLesson = tutorial->DidFreezeForTutorial();
    // The flap tutorial takes precedence: while it is enabled, all three glide flags below stay
    // false.
    const bool glideLesson =
        tutorial->IsGlideTutorialEnabled() && !tutorial->IsFlapTutorialEnabled();
    const bool tapHook = PlayerController::DidTapForGlideTutorial() != nullptr;
    lesson.GlideLessonActive = player.IsGlideTutorialActive && tapHook && glideLesson;
    // Complements GlideLessonActive: with the hook set, IsGlideTutorialActive decides which of the
    // two is true, never both.
    lesson.GlideTapHook = tapHook && glideLesson && !player.IsGlideTutorialActive;
    lesson.GlideReleaseHook =
        glideLesson && PlayerController::DidEndGlideForGlideTutorial() != nullptr;
    lesson.DropRangeMin = TutorialSystem::GLIDE_TUTORIAL_DROP_RANGE_MIN;
    lesson.DropRangeMax = TutorialSystem::GLIDE_TUTORIAL_DROP_RANGE_MAX;
    return lesson;
}

void GameStateReader::ReadPlatforms(LevelManager& level, WorldModel& world) {
    const PlatformManager* platforms = level.PlatformManager.Get();
    if (!platforms)
        return;
    seenThisRead_.clear();
    // Starting at 0 means platforms that are all higher do not raise the floor: it is at most -8.
    // A box reaching down to -3 puts it at -11.
    float lowest = 0.0f;
    for (const engine::Ref<Poolable>& item : platforms->Spawner.SpawnedItems) {
        Poolable* poolable = item.Get();
        if (!poolable || !poolable->gameObject().activeInHierarchy())
            continue;
        Platform* platform = poolable->gameObject().GetComponent<Platform>();
        if (!platform)
            continue;
        if (std::optional<Obstacle> obstacle = ReadPlatform(*platform, level)) {
            lowest = std::min(lowest, obstacle->Origin.y + obstacle->BoxMin.y);
            // The obstacle and its object are added together; adding one without the other would
            // shift every later lookup through objects_.
            world.Obstacles.push_back(*obstacle);
            objects_.push_back(&platform->gameObject());
        }
    }
    // Replaces the old memory with this read's, so platforms that are gone or no longer sweeping
    // are forgotten. The old list is cleared at the start of the next read.
    movers_.swap(seenThisRead_);
    world.FloorY = lowest - kFallDepth;
}

std::optional<Obstacle> GameStateReader::ReadPlatform(Platform& platform, LevelManager& level) {
    const engine::Collider* collider = platform.BodyCollider.Get();
    // A trigger does not stop a body, so a platform with one is left out, as is one without a
    // collider shape.
    if (!collider || !collider->HasShape() || collider->isTrigger())
        return std::nullopt;
    Obstacle obstacle;
    obstacle.Kind = platform.CanKillPlayer ? ObstacleKind::Spike : ObstacleKind::Platform;
    obstacle.Type = platform.Type;
    obstacle.Index = platform.Index;
    obstacle.IsGoal = platform.IsGoal();
    obstacle.Origin = Flat(platform.transform().position());
    const engine::Bounds bounds = collider->bounds();
    // Stored relative to the origin, so the box can be placed wherever the moving origin is at a
    // later time.
    obstacle.BoxMin = Flat(bounds.min()) - obstacle.Origin;
    obstacle.BoxMax = Flat(bounds.max()) - obstacle.Origin;
    obstacle.HalfWidth = PlatformLandingCalculator::HalfWidth(platform.gameObject());
    ReadMotion(platform, level, obstacle);
    return obstacle;
}

void GameStateReader::ReadMotion(Platform& platform, LevelManager& level, Obstacle& obstacle) {
    const engine::Rigidbody2D* body = platform.Body.Get();
    // A dynamic body is moved by physics, so it is read as dropping and any PlatformMovement on it
    // is ignored.
    if (body && body->bodyType() == engine::RigidbodyType2D::Dynamic) {
        obstacle.Motion = ObstacleMotion::Drop;
        obstacle.DropVelocity = body->velocity();
        // The sign is turned so that downward gravity gives a positive value: gravity of -10 with
        // a scale of 2 gives 20.
        obstacle.DropAcceleration = -engine::Physics2D::gravity().y * body->gravityScale();
        return;
    }
    const PlatformMovement* movement = platform.GetComponent<PlatformMovement>();
    if (!movement || !movement->IsMoving())
        return;
    const int axis = movement->Direction == MovementDirection::Horizontal  ? 0
                     : movement->Direction == MovementDirection::Vectircal ? 1
                                                                           : -1;
    const float range = movement->MovementValue();
    const float legSeconds = movement->MovementSpeed();
    // An unknown direction, an empty range or a leg without duration leaves the obstacle's default
    // motion; the last check also keeps the speed below from dividing by zero.
    if (axis < 0 || range <= 0.0f || legSeconds <= 0.0f)
        return;
    const float along = axis == 0 ? obstacle.Origin.x : obstacle.Origin.y;
    // The sweep is centred on the slot the platform was placed in.
    float centre = along;
    if (axis == 0 && level.PlatformManager) {
        // The present position cannot serve as the centre, since the platform is already somewhere
        // along its sweep. With a spacing of 5, index 3 is centred on 15, and a range of 4 then
        // runs from 13 to 17.
        centre = level.PlatformManager->PlatformSpacing() * static_cast<float>(platform.Index);
    } else if (axis == 1) {
        const std::vector<LevelItem>& items = level.PlatformLayerItems();
        // The layout is indexed by the platform's own number, so the range is checked first.
        if (platform.Index >= 0 && platform.Index < static_cast<std::int32_t>(items.size()) &&
            !items[platform.Index].UseRandomOffset)
            centre = items[platform.Index].VerticalOffset_;
    }
    const float low = centre - range * 0.5f;
    // A platform seen for the first time is assumed to move forward, as there is no earlier
    // position to compare.
    MoverMemory memory{&platform.gameObject(), platform.Index, along, true, true};
    for (const MoverMemory& seen : movers_) {
        // The index must match as well as the object: a pooled object reused for another slot
        // would otherwise be compared with its old place.
        if (seen.Object.Get() != &platform.gameObject() || seen.Index != platform.Index)
            continue;
        // Moving from 14.2 to 14.1 since the last read means backward. A change within 0.00001, as
        // when two reads fall on the same frame, says nothing, so the earlier direction is kept.
        memory.Forward = along > seen.Along + 1e-5f   ? true
                         : along < seen.Along - 1e-5f ? false
                                                      : seen.Forward;
    }
    seenThisRead_.push_back(memory);
    obstacle.Motion = ObstacleMotion::Sweep;
    obstacle.Axis = axis;
    obstacle.SweepLow = low;
    obstacle.Range = range;
    // One leg covers the whole range, so a range of 4 in 2 s gives a speed of 2.
    obstacle.Speed = range / legSeconds;
    obstacle.Phase = Obstacle::SweepPhase(along, low, range, memory.Forward);
}

void GameStateReader::ReadCeiling(WorldModel& world) {
    // The scene is searched only while no ceiling is held, and the reference found is kept for
    // later reads.
    if (!ceiling_)
        ceiling_ = engine::FindObjectOfType<LevelCeiling>();
    const LevelCeiling* ceiling = ceiling_.Get();
    if (!ceiling)
        return;
    const engine::Collider* collider = ceiling->GetComponent<engine::Collider>();
    if (!collider || !collider->HasShape())
        return;
    Obstacle wall;
    wall.Kind = ObstacleKind::Wall;
    wall.Origin = Flat(ceiling->transform().position());
    const engine::Bounds bounds = collider->bounds();
    wall.BoxMin = Flat(bounds.min()) - wall.Origin;
    wall.BoxMax = Flat(bounds.max()) - wall.Origin;
    world.Obstacles.push_back(wall);
    // Keeps objects_ in step with the obstacle list, though the ceiling is no platform.
    objects_.push_back(&ceiling->gameObject());
}

void GameStateReader::ReadDeathZone(WorldModel& world) {
    if (!deathZone_)
        deathZone_ = engine::FindObjectOfType<DeathBounds>();
    const DeathBounds* zone = deathZone_.Get();
    const engine::PolygonCollider2D* outline = zone ? zone->BodyCollider.Get() : nullptr;
    engine::Vector2 low, high;
    // The checks run left to right, so low and high are used only after InnerBox has filled them.
    // Without a usable outline the window's limits stay as they were.
    if (!outline || !outline->isActiveAndEnabled() || !InnerBox(outline->WorldPoints(), low, high))
        return;
    world.MinX = low.x;
    world.MaxX = high.x;
    // The higher floor wins: with -11 from the platforms and a zone edge at -5, the floor becomes
    // -5.
    world.FloorY = std::max(world.FloorY, low.y);
    world.CeilingY = high.y;
}

void GameStateReader::FindGround(const PlayerController& player, GameReading& reading) const {
    if (!reading.Bird.Grounded)
        return;
    // The platform under the bird's feet; the player's CurrentPlatform may still name a
    // platform of the level before (pooled objects are reused).
    const engine::Vector2 feet = reading.Bird.Position;
    int ground = -1;
    // Starts at the tolerance and shrinks with each match, so the loop ends with the platform
    // whose top is nearest to the feet.
    float nearest = kGroundTolerance;
    for (std::size_t i = 0; i < reading.World.Obstacles.size(); ++i) {
        const Obstacle& o = reading.World.Obstacles[i];
        if (o.Kind != ObstacleKind::Platform || feet.x < o.Origin.x + o.BoxMin.x ||
            feet.x > o.Origin.x + o.BoxMax.x)
            continue;
        const float gap = std::fabs(feet.y - (o.Origin.y + o.BoxMax.y));
        if (gap <= nearest) {
            nearest = gap;
            ground = static_cast<int>(i);
        }
    }
    // Only when no top is close enough is CurrentPlatform trusted, and only if its object is among
    // those just read.
    if (ground < 0) {
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            if (objects_[i] == player.CurrentPlatform.Get())
                ground = static_cast<int>(i);
        }
    }
    // The fallback matches by object alone and may have found a spike, which cannot be stood on.
    if (ground < 0 || reading.World.Obstacles[ground].Kind != ObstacleKind::Platform)
        return;
    reading.Bird.GroundObstacle = ground;
    // The offset from the origin lets the simulator put the bird back at the same height as the
    // platform moves up or down.
    reading.Bird.GroundOffset = feet - reading.World.Obstacles[ground].Origin;
}

// Tries the ground first, then the player's CurrentPlatform, then the position.
std::int32_t GameStateReader::CurrentIndex(const PlayerController& player,
                                           const GameReading& reading) const {
    if (reading.Bird.GroundObstacle >= 0)
        return reading.World.Obstacles[reading.Bird.GroundObstacle].Index;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i] == player.CurrentPlatform.Get() &&
            reading.World.Obstacles[i].Kind == ObstacleKind::Platform)
            return reading.World.Obstacles[i].Index;
    }
    // Airborne without a known platform: the last platform behind the bird.
    std::int32_t behind = -1;
    float behindX = -1.0e9f;
    // Picks the platform with the largest x that is not past the bird: with platforms at 0, 5 and
    // 10 and the bird at 7, the one at 5. The result is -1 when none is behind.
    for (const Obstacle& o : reading.World.Obstacles) {
        if (o.Kind == ObstacleKind::Platform && o.Origin.x <= reading.Bird.Position.x &&
            o.Origin.x > behindX) {
            behindX = o.Origin.x;
            behind = o.Index;
        }
    }
    return behind;
}

void GameStateReader::ChooseTarget(GameReading& reading, const PlayerController& player) const {
    const std::int32_t current = CurrentIndex(player, reading);
    std::int32_t target = -1;
    const Obstacle* targetObstacle = nullptr;
    for (const Obstacle& obstacle : reading.World.Obstacles) {
        // Stands before the filter below so that the goal is noted even when it is not a candidate
        // for the target, for instance when it is already behind the bird.
        if (obstacle.IsGoal)
            reading.GoalIndex = obstacle.Index;
        if (obstacle.Kind != ObstacleKind::Platform || obstacle.Index <= current)
            continue;
        // Finds the lowest index above the current one, whatever the order of the list and even
        // across gaps: from 3, with 6 and 5 present, the target is 5.
        if (target < 0 || obstacle.Index < target) {
            target = obstacle.Index;
            targetObstacle = &obstacle;
        }
    }
    reading.Goal.CurrentIndex = current;
    reading.Goal.TargetIndex = target;
    // With no platform ahead, TargetIndex stays -1 and the height of the bird's feet stands in for
    // the platform's top.
    reading.Goal.ReferenceHeight = targetObstacle
                                       ? targetObstacle->Origin.y + targetObstacle->BoxMax.y
                                       : reading.Bird.Position.y;
}

}  // namespace tovrin::autoplay
