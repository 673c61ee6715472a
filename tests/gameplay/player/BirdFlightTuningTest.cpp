// The bird's tuning against the shipped level layout: slots 4 apart, platforms 2 (medium),
// 1.4 (small) and 3.2 (large) wide, neighbours within 2 in height, single gaps of 8. A launch
// alone falls short, a launch and a flap or two reach the next platform, a perfect landing
// needs a well-timed flap, a held glide carries the bird over the first level's glide lesson,
// and nothing passes through a platform at five times the speeds of play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "scenes/gameplay/items/ItemDimensions.h"
#include "tests/gameplay/player/BirdTestSupport.h"

namespace tovrin::test {
namespace {

using test::Switch;

/// Records where the bird first touches something other than its start platform.
class TouchProbe : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Ignore;
    std::optional<engine::Vector2> Touch;
    engine::Ref<engine::GameObject> Touched;
    int triggers = 0;

    void OnCollisionEnter(engine::Collision& collision) override {
        if (Touch || &collision.gameObject() == Ignore.Get())
            return;
        Touch = engine::Vector2(transform().position());
        Touched = &collision.gameObject();
    }
    void OnTriggerEnter(engine::Collider&) override { ++triggers; }
};

enum class Outcome { Miss, Normal, Perfect };

class BirdFlightTuningTest : public test::BirdTest {
  protected:
    void SetUp() override {
        BirdTest::SetUp();
        start_ = &AddPlatform(0.0f, 0.0f, ItemDimensions::MEDIUM_WIDTH, 0);
        player_ = &SpawnBird();
        probe_ = &player_->gameObject().AddComponent<TouchProbe>();
        probe_->Ignore = start_;
        Step();
        player_->BecomeGrounded(*start_);
        Step();
    }

    engine::Rigidbody2D& Body() { return *player_->Movement->Body; }
    float X() const { return player_->transform().position().x; }
    float Y() const { return player_->transform().position().y; }

    /// Launches, then taps again after each of `flapDelays` (seconds since the launch), and
    /// flies on until the bird touches something or two seconds have passed.
    void Fly(const std::vector<float>& flapDelays) {
        Tap();
        int frame = 1;
        std::size_t next = 0;
        while (frame < 100 && !probe_->Touch) {
            if (next < flapDelays.size() && frame * 0.02f >= flapDelays[next] - 1e-4f) {
                Tap();
                ++next;
            } else {
                Step();
            }
            ++frame;
        }
    }

    /// How a landing on a platform centred at `centerX`, `width` wide, would be judged.
    Outcome Judge(engine::GameObject& platform, float centerX, float width) const {
        if (probe_->Touched.Get() != &platform || !probe_->Touch)
            return Outcome::Miss;
        const float offset = probe_->Touch->x - centerX;
        if (offset < -width * 0.5f)
            return Outcome::Miss;
        return std::fabs(offset) <= 0.25f ? Outcome::Perfect : Outcome::Normal;
    }

    /// A fresh bird on the start platform for the next flight (the old one is removed).
    void Restart() {
        engine::Destroy(player_->gameObject());
        Step();
        player_ = &SpawnBird();
        probe_ = &player_->gameObject().AddComponent<TouchProbe>();
        probe_->Ignore = start_;
        Step();
        player_->BecomeGrounded(*start_);
        Step();
    }

    engine::GameObject* start_ = nullptr;
    PlayerController* player_ = nullptr;
    TouchProbe* probe_ = nullptr;
};

TEST_F(BirdFlightTuningTest, ALaunchLiftsTheBirdAboutThreeUnits) {
    Tap();
    float peak = Y();
    float peakTime = 0.0f;
    for (int frame = 1; frame < 60; ++frame) {
        Step();
        if (Y() > peak) {
            peak = Y();
            peakTime = frame * 0.02f;
        }
    }
    EXPECT_GT(peak, 2.8f);
    EXPECT_LT(peak, 3.6f);
    EXPECT_NEAR(peakTime, 0.36f, 0.06f);
}

TEST_F(BirdFlightTuningTest, ALaunchAloneFallsShortOfTheNextSlot) {
    engine::GameObject& next = AddPlatform(4.0f, 0.0f, ItemDimensions::MEDIUM_WIDTH, 1);
    Tap();
    std::optional<float> sunkAt;
    for (int frame = 0; frame < 100 && !sunkAt; ++frame) {
        Step();
        if (Body().velocity().y < 0.0f && Y() < 0.0f)
            sunkAt = X();
    }
    ASSERT_TRUE(sunkAt.has_value());
    EXPECT_EQ(Judge(next, 4.0f, ItemDimensions::MEDIUM_WIDTH), Outcome::Miss);
    EXPECT_LT(*sunkAt, 4.0f - ItemDimensions::MEDIUM_WIDTH * 0.5f) << "short of a medium one";
    EXPECT_GT(*sunkAt, 4.0f - ItemDimensions::LARGE_WIDTH * 0.5f) << "on a large one's edge";
}

struct StepCase {
    const char* name;
    float height;
    float width;
};

/// Sweeps the time of one flap after the launch (0.1 to 0.8 s) for a platform in the next
/// slot, and counts the outcomes.
TEST_F(BirdFlightTuningTest, ALaunchAndATimedFlapReachTheNextSlotAndAPerfectLandingTakesAim) {
    const StepCase cases[] = {
        {"level", 0.0f, ItemDimensions::MEDIUM_WIDTH},
        {"one up", 1.0f, ItemDimensions::MEDIUM_WIDTH},
        {"two up", 2.0f, ItemDimensions::MEDIUM_WIDTH},
        {"two down", -2.0f, ItemDimensions::MEDIUM_WIDTH},
        {"small", 0.0f, ItemDimensions::SMALL_WIDTH},
        {"large", 0.5f, ItemDimensions::LARGE_WIDTH},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& next = AddPlatform(4.0f, c.height, c.width, 1);
        int perfect = 0, normal = 0, miss = 0;
        for (float delay = 0.1f; delay <= 0.8f + 1e-4f; delay += 0.02f) {
            Restart();
            Fly({delay});
            switch (Judge(next, 4.0f, c.width)) {
                case Outcome::Perfect:
                    ++perfect;
                    break;
                case Outcome::Normal:
                    ++normal;
                    break;
                case Outcome::Miss:
                    ++miss;
                    break;
            }
        }
        engine::Destroy(next);
        Step();
        const int landed = perfect + normal;
        EXPECT_GE(landed, 20) << "most flaps reach it";
        EXPECT_GE(perfect, 1) << "a perfect landing is possible";
        EXPECT_LE(perfect * 5, landed * 2)
            << "perfect " << perfect << " of " << landed << ": it takes aim";
        EXPECT_EQ(perfect + normal + miss, 36);
    }
}

TEST_F(BirdFlightTuningTest, ThreeFlapsCarryTheBirdOverAnEmptySlot) {
    // Across a gap the landing is at most one unit higher (layout rule 3). The player flaps
    // each time the bird sinks to 1.5 above the far platform, until the gap's far side.
    engine::GameObject& far = AddPlatform(8.0f, 1.0f, ItemDimensions::MEDIUM_WIDTH, 2);
    Tap();
    int flaps = 0;
    for (int frame = 0; frame < 200 && !probe_->Touch; ++frame) {
        if (Body().velocity().y < 0.0f && Y() <= 2.5f && X() < 6.0f) {
            Tap();
            ++flaps;
        } else {
            Step();
        }
    }
    EXPECT_NE(Judge(far, 8.0f, ItemDimensions::MEDIUM_WIDTH), Outcome::Miss)
        << "touched at x " << (probe_->Touch ? probe_->Touch->x : -1.0f);
    EXPECT_EQ(flaps, 3);
}

TEST_F(BirdFlightTuningTest, AHeldGlideCarriesTheBirdOverTheFirstLevelsGlideLesson) {
    UseConfig({Switch("GlideMechanic", true)});
    // Level 1: the lesson starts on the platform at slot 1 and ends on the large platform of
    // slot 4, one unit lower; the tutorial asks for the release between x 15 and 17.
    player_->transform().SetPosition({4.0f, 0.0f, 0.0f});
    engine::GameObject& slot1 = AddPlatform(4.0f, 0.0f, ItemDimensions::MEDIUM_WIDTH, 1);
    probe_->Ignore = &slot1;
    player_->CurrentPlatform.Reset();
    player_->BecomeGrounded(slot1);
    Step();
    engine::GameObject& landing = AddPlatform(16.0f, -1.0f, ItemDimensions::LARGE_WIDTH, 4);
    Press();
    for (int frame = 0; frame < 300 && X() < 15.5f && !probe_->Touch; ++frame) Step();
    EXPECT_GE(X(), 15.5f) << "the glide reaches the release window";
    EXPECT_GT(Y(), -1.0f) << "above the landing platform";
    Release();
    for (int frame = 0; frame < 100 && !probe_->Touch; ++frame) Step();
    EXPECT_NE(Judge(landing, 16.0f, ItemDimensions::LARGE_WIDTH), Outcome::Miss);
}

struct TunnelCase {
    const char* name;
    engine::Vector3 start;
    engine::Vector2 velocity;
};

TEST_F(BirdFlightTuningTest, NothingPassesThroughAPlatformAtFiveTimesTheSpeedsOfPlay) {
    // The fastest speeds of play: about 20 m/s falling (a flap high above a low platform),
    // 16 m/s rising from a flap, 5 m/s forwards.
    const TunnelCase cases[] = {
        {"falling at 100 m/s", {10.0f, 12.0f, 0.0f}, {0.0f, -100.0f}},
        {"rising at 80 m/s into its underside", {10.0f, -8.0f, 0.0f}, {0.0f, 80.0f}},
        {"flying at 25 m/s into its side", {4.0f, -0.55f, 0.0f}, {25.0f, 0.0f}},
        {"diving at (25, -100)", {7.0f, 12.0f, 0.0f}, {25.0f, -100.0f}},
    };
    engine::GameObject& wall = AddPlatform(10.0f, 0.0f, ItemDimensions::MEDIUM_WIDTH, 5);
    for (const TunnelCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        player_->Movement->PhysicsConfiguration.GravityScale = 0.0f;
        player_->Movement->SetGravityScale(0.0f);
        player_->Movement->SetDrag(0.0f);
        player_->transform().SetPosition(c.start);
        Body().SetVelocity(c.velocity);
        RunSeconds(0.5);
        ASSERT_TRUE(probe_->Touch.has_value()) << "it hit the platform";
        EXPECT_EQ(probe_->Touched.Get(), &wall);
        // The bird's origin is at its feet; its circle spans 0.7 above them.
        const engine::Vector2 at = engine::Vector2(player_->transform().position());
        const float diameter = 2.0f * BirdTemplate::COLLIDER_RADIUS;
        if (c.velocity.y < 0.0f) {
            EXPECT_GT(at.y, -0.05f) << "stopped on top, at " << at.x << ", " << at.y;
        }
        if (c.velocity.y > 0.0f) {
            EXPECT_LT(at.y + diameter, -0.4f + 0.05f) << "stopped below, at " << at.y;
        }
        if (c.velocity.y == 0.0f) {
            EXPECT_LT(at.x + BirdTemplate::COLLIDER_RADIUS, 9.0f + 0.05f)
                << "stopped at the side, at " << at.x;
        }
    }
}

TEST_F(BirdFlightTuningTest, AFastBirdStillMeetsACoinSizedTrigger) {
    engine::GameObject& coin = engine::GameObject::Create("Coin");
    coin.transform().SetPosition({6.0f, 2.0f, 0.0f});
    coin.AddComponent<engine::CircleCollider2D>(
        engine::CircleCollider2DDef{.radius = ItemDimensions::COIN_RADIUS, .isTrigger = true});
    player_->Movement->SetGravityScale(0.0f);
    player_->transform().SetPosition({0.0f, 1.65f, 0.0f});
    Body().SetVelocity({25.0f * 5.0f, 0.0f});
    RunSeconds(0.2);
    EXPECT_EQ(probe_->triggers, 1);
}

}  // namespace
}  // namespace tovrin::test
