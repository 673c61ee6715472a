// The shipped levels played with the shipped bird on the shipped platforms: every jump of
// every level of the built-in tables can be made, and made perfectly, by some tap schedule
// (a held launch, a glide, for the first level's glide lesson) from the centre of the
// platform before it; and on a plain jump a perfect landing takes a well-timed flap, not just
// any flap.
//
// Movers are held at the middle of their sweep (timing a mover is the player's part). A
// schedule that touches a spike does not count.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/LevelConfigParser.h"
#include "gameplay/platforms/PlatformLandedEvent.h"
#include "gameplay/platforms/PlatformMovement.h"
#include "remote/config/levels/LevelConfigManager.h"
#include "scenes/gameplay/items/ItemPools.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

/// A tap schedule: the launch at frame 0, then `flaps` flaps, the first after `first` frames
/// and the others `period` frames apart; or, with `holdUntil`, the launch held down (a glide
/// once the bird falls) until that frame.
struct Schedule {
    int flaps = 0;
    int first = 0;
    int period = 0;
    int holdUntil = 0;
    std::string Text() const {
        if (holdUntil > 0)
            return "launch held until frame " + std::to_string(holdUntil);
        return std::to_string(flaps) + " flaps from frame " + std::to_string(first) + " every " +
               std::to_string(period);
    }
};

class ShippedLevelsTest : public test::BirdTest {
  protected:
    void SetUp() override {
        BirdTest::SetUp();
        AddConfigSystem();  // the built-in Flight copy: the shipped tables
        level_ = &ItemPools::BuildLevelItems();
        Step();
        PlatformLandedEvent::AddObserver(record_);
    }
    void TearDown() override {
        PlatformLandedEvent::RemoveObserver(record_);
        BirdTest::TearDown();
    }

    /// The level's window from `slot`, movers held at the middle of their sweep.
    void PlaceWindow(std::int32_t slot) {
        level_->GenerateInitialPlatforms(slot, false, false);
        for (const auto& item : level_->PlatformManager->Spawner.SpawnedItems) {
            auto* movement = item ? item->GetComponent<PlatformMovement>() : nullptr;
            const Platform* platform = item ? item->GetComponent<Platform>() : nullptr;
            if (!movement || !platform)
                continue;
            movement->StopMoving();
            item->transform().SetPosition(level_->PlatformPosition(platform->Index));
        }
    }
    Platform* AtSlot(std::int32_t slot) const {
        for (const auto& item : level_->PlatformManager->Spawner.SpawnedItems) {
            Platform* platform = item ? item->GetComponent<Platform>() : nullptr;
            if (platform && platform->Index == slot)
                return platform;
        }
        return nullptr;
    }
    bool TouchesASpike(const PlayerController& bird) const {
        const engine::Collider* body = bird.Movement->BodyCollider.Get();
        for (const auto& item : level_->PlatformManager->Spawner.SpawnedItems) {
            const Platform* platform = item ? item->GetComponent<Platform>() : nullptr;
            if (platform && platform->CanKillPlayer && body &&
                body->IsTouching(*platform->BodyCollider))
                return true;
        }
        return false;
    }

    /// Whether the window placed from `windowStart_` is still as placed: it has not slid on,
    /// no platform has started falling or lost its collider to a failed landing.
    bool WindowIntact() const {
        if (level_->PlatformManager->ActivatedPlatformCount != windowEnd_)
            return false;
        for (const auto& item : level_->PlatformManager->Spawner.SpawnedItems) {
            const Platform* platform = item ? item->GetComponent<Platform>() : nullptr;
            if (platform && ((platform->Body &&
                              platform->Body->bodyType() != engine::RigidbodyType2D::Kinematic) ||
                             (platform->BodyCollider && !platform->BodyCollider->enabled())))
                return false;
        }
        return true;
    }

    /// The bird standing still at the centre of `start` (a new one when the last one died,
    /// failed a landing or won, each of which takes it out of play).
    PlayerController* BirdOn(const Platform& start) {
        PlayerController* bird = bird_.Get();
        if (bird &&
            (bird->InputDisabledForKill || bird->IsDead() || !bird->Movement->Body->simulated())) {
            engine::DestroyImmediate(bird->gameObject());
            bird = nullptr;
        }
        const engine::Vector3 feet = start.transform().position() + engine::Vector3(0, 0.05f, 0);
        if (!bird) {
            bird = &SpawnBird(feet, /*withLandingReaction=*/true);
            bird_ = bird;
        } else {
            bird->Movement->Reset();
            bird->transform().SetPosition(feet);
            bird->IsGrounded = false;
        }
        Step(3);
        if (!bird->IsGrounded || bird->CurrentPlatform.Get() != &start.gameObject()) {
            ADD_FAILURE() << "the bird does not stand on slot " << start.Index;
            return nullptr;
        }
        return bird;
    }

    /// Flies `schedule` from the centre of slot `from`; the landing on slot `to`, if any.
    std::optional<PlatformLandedState> Fly(std::int32_t from, std::int32_t to,
                                           const Schedule& schedule) {
        if (windowStart_ != from || !WindowIntact()) {
            PlaceWindow(from);
            windowStart_ = from;
            windowEnd_ = level_->PlatformManager->ActivatedPlatformCount;
        }
        Platform* start = AtSlot(from);
        Platform* target = AtSlot(to);
        if (!start || !target)
            return std::nullopt;
        PlayerController* bird = BirdOn(*start);
        if (!bird)
            return std::nullopt;
        ++trials_;
        landings_.clear();
        for (int frame = 0; frame < 240; ++frame) {
            const bool tap =
                frame == 0 || (frame >= schedule.first && schedule.flaps > 0 &&
                               frame < schedule.first + schedule.flaps * schedule.period &&
                               (frame - schedule.first) % schedule.period == 0);
            if (schedule.holdUntil > 0 && frame == 0) {
                Press();
                Step();
            } else if (schedule.holdUntil > 0 && frame == schedule.holdUntil) {
                Release();
                Step();
            } else if (tap && schedule.holdUntil == 0) {
                Tap();
            } else {
                Step();
            }
            const engine::Vector3 at = bird->transform().position();
            const engine::Vector3 goal = target->transform().position();
            const bool falling = bird->Movement->Body->velocity().y < 0.0f;
            // Out of reach: falling below the target's top, or past its far edge.
            if (TouchesASpike(*bird) || (falling && at.y < goal.y - 1.0f) || at.x > goal.x + 3.0f)
                return std::nullopt;
            if (bird->IsGrounded && bird->CurrentPlatform.Get() == &target->gameObject() &&
                !landings_.empty())
                return landings_.back();
            if (bird->IsGrounded && bird->CurrentPlatform.Get() != &start->gameObject())
                return std::nullopt;  // landed somewhere else
            if (bird->InputDisabledForKill || bird->IsDead())
                return std::nullopt;  // a failed landing or a spike
        }
        return std::nullopt;
    }

    /// `values` ordered by distance from `centre` (the likeliest first).
    static std::vector<int> AroundCentre(int low, int high, int step, int centre) {
        std::vector<int> values;
        for (int v = low; v <= high; v += step) values.push_back(v);
        std::stable_sort(values.begin(), values.end(), [centre](int a, int b) {
            return std::abs(a - centre) < std::abs(b - centre);
        });
        return values;
    }

    /// The schedules to try for a jump over `slots` slots, the likeliest first: one flap for
    /// the next slot, more flaps (one more per extra slot, give or take one) across gaps.
    static std::vector<Schedule> Schedules(std::int32_t slots) {
        std::vector<Schedule> schedules;
        if (slots >= 3) {  // the glide lesson
            for (int release = 40; release <= 180; release += 2)
                schedules.push_back({0, 0, 0, release});
        }
        if (slots == 1) {
            for (int first : AroundCentre(4, 40, 1, 14)) schedules.push_back({1, first, 1});
        }
        // A gap of one slot takes about three flaps: try the usual count first.
        for (int flaps : AroundCentre(std::max(2, slots), 2 * slots + 1, 1, slots + 1)) {
            for (int period : AroundCentre(10, 30, 2, 18)) {
                for (int first : AroundCentre(6, 30, 2, 14))
                    schedules.push_back({flaps, first, period});
            }
        }
        return schedules;
    }

    LevelManager* level_ = nullptr;
    std::vector<PlatformLandedState> landings_;
    int trials_ = 0;
    std::int32_t windowStart_ = -1;
    std::int32_t windowEnd_ = -1;
    engine::Ref<PlayerController> bird_;

  private:
    ObserverAction<PlatformLandedEvent> record_{
        [this](PlatformLandedEvent& event) { landings_.push_back(event.State); }};
};

/// What decides a jump: the slots crossed, the height step, the target's kind and size, and
/// the spikes in between (slot, height, inverted). Jumps alike are flown once.
std::string JumpKey(const std::vector<LevelItem>& items, std::int32_t from, std::int32_t to) {
    const LevelItem& target = items[static_cast<std::size_t>(to)];
    std::string key = std::to_string(to - from) + "/" +
                      std::to_string(target.VerticalOffset_ -
                                     items[static_cast<std::size_t>(from)].VerticalOffset_) +
                      "/" + target.Size + "/" +
                      std::to_string(static_cast<int>(target.PlatformType));
    for (std::int32_t slot = from + 1; slot < to; ++slot) {
        const LevelItem& between = items[static_cast<std::size_t>(slot)];
        if (between.CanKillPlayer)
            key += "|" + std::to_string(slot - from) + "," +
                   std::to_string(between.VerticalOffset_) + "," +
                   std::to_string(between.IsInverted) + "," +
                   std::to_string(static_cast<int>(between.PlatformType)) + "," +
                   std::to_string(static_cast<int>(between.Direction)) + "-" +
                   std::to_string(items[static_cast<std::size_t>(from)].VerticalOffset_);
    }
    return key;
}

TEST_F(ShippedLevelsTest, EveryJumpOfEveryLevelCanBeLandedPerfectly) {
    int jumps = 0;
    std::set<std::string> flown;
    for (std::int32_t levelID = 1; levelID <= 30; ++levelID) {
        SCOPED_TRACE("level " + std::to_string(levelID));
        std::optional<LevelDefinition> definition = LevelConfigManager::GetLevel(levelID);
        ASSERT_TRUE(definition.has_value());
        level_->SetCurrentLevel(std::move(definition));
        level_->SetupLayers();
        windowStart_ = -1;
        // Landable slots in order (gaps and spikes are flown over).
        std::vector<std::int32_t> landable;
        const std::vector<LevelItem>& items = level_->PlatformLayerItems();
        for (std::size_t slot = 0; slot < items.size(); ++slot) {
            if (items[slot].LevelItemType == LevelItemType::Platform && !items[slot].CanKillPlayer)
                landable.push_back(static_cast<std::int32_t>(slot));
        }
        for (std::size_t i = 0; i + 1 < landable.size(); ++i) {
            const std::int32_t from = landable[i];
            const std::int32_t to = landable[i + 1];
            SCOPED_TRACE("jump " + std::to_string(from) + " -> " + std::to_string(to));
            ++jumps;
            if (!flown.insert(JumpKey(items, from, to)).second)
                continue;
            bool landed = false;
            bool perfect = false;
            for (const Schedule& schedule : Schedules(to - from)) {
                const std::optional<PlatformLandedState> state = Fly(from, to, schedule);
                landed = landed || state.has_value();
                if (state == PlatformLandedState::Perfect) {
                    perfect = true;
                    break;
                }
            }
            EXPECT_TRUE(landed) << "no tap schedule reaches the platform";
            EXPECT_TRUE(perfect) << "no tap schedule lands perfectly";
        }
    }
    EXPECT_GT(jumps, 400);
    std::printf("%d jumps, %zu kinds, %d flights\n", jumps, flown.size(), trials_);
}

TEST_F(ShippedLevelsTest, APlainJumpIsPerfectOnlyWithAWellTimedFlap) {
    level_->SetCurrentLevel(LevelConfigParser::Parse("PN(0):PN(0):PN(0):PN(0):PN(0):PG(0)"));
    level_->SetupLayers();
    int lands = 0;
    int perfect = 0;
    for (int first = 2; first <= 45; ++first) {
        const std::optional<PlatformLandedState> state = Fly(0, 1, {1, first, 1});
        lands += state.has_value() ? 1 : 0;
        perfect += state == PlatformLandedState::Perfect ? 1 : 0;
    }
    EXPECT_GT(lands, 15) << "a flap over a wide part of the flight reaches the platform";
    EXPECT_GT(perfect, 0);
    EXPECT_LT(perfect * 2, lands) << "most landing flaps are not perfect";
}

}  // namespace
}  // namespace tovrin::test
