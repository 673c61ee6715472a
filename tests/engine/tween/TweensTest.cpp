#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace engine::test {
namespace {

class TweensTest : public ::testing::Test {
  protected:
    static EngineSettings Settings() {
        EngineSettings s;
        s.frameTime = 0.02;  // 50 frames a second keeps the arithmetic readable
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        return s;
    }
    void Frames(int n) { engine_->RunFrames(n); }
    float X() const { return object->transform().position().x; }

    LogCapture log;
    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>(Settings());
    GameObject* object = &GameObject::Create("Target");
};

TEST_F(TweensTest, AMoveReachesItsEndAfterItsDurationAndCompletesOnce) {
    int completions = 0;
    int updates = 0;
    Tween t = Tweens::Move(object->transform(), {10, 0, 0}, 1.0f)
                  .SetEase(Ease::Linear)
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { ++completions; });
    Frames(25);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    Frames(25);
    EXPECT_EQ(X(), 10.0f) << "exactly the end value on the last frame";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 50);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    Frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, TheDefaultEaseIsOutQuad) {
    Tweens::Move(object->transform(), {10, 0, 0}, 1.0f);
    Frames(25);
    EXPECT_NEAR(X(), 7.5f, 1e-3f);
}

TEST_F(TweensTest, ADelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    Tweens::Move(object->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(10);
    object->transform().SetPosition({6, 0, 0});  // moved during the delay
    Frames(15);
    EXPECT_EQ(X(), 6.0f) << "nothing moves during the delay";
    Frames(25);
    EXPECT_NEAR(X(), 8.0f, 1e-4f) << "halfway from where it was when the delay ended";
}

TEST_F(TweensTest, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
    bool completed = false;
    Tweens::Move(object->transform(), {4, 0, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .OnComplete([&] { completed = true; });
    const std::vector<std::pair<int, float>> expected = {{25, 2.0f},  {50, 4.0f},  {75, 2.0f},
                                                         {100, 0.0f}, {125, 2.0f}, {150, 4.0f}};
    int frame = 0;
    for (auto [at, x] : expected) {
        Frames(at - frame);
        frame = at;
        EXPECT_NEAR(X(), x, 1e-3f) << "frame " << at;
    }
    Frames(5000);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(Tweens::IsTweening(object->transform()));
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float endX;
};

TEST_F(TweensTest, CountedLoopsEndWhereTheirTypeSays) {
    const LoopCase cases[] = {
        {"restart x3", 3, LoopType::Restart, 2.0f},
        {"yoyo x2 comes back", 2, LoopType::Yoyo, 0.0f},
        {"yoyo x3 ends out", 3, LoopType::Yoyo, 2.0f},
        {"incremental x3", 3, LoopType::Incremental, 6.0f},
        {"zero counts as one", 0, LoopType::Restart, 2.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        object->transform().SetPosition({0, 0, 0});
        int steps = 0, completions = 0;
        Tween t = Tweens::Move(object->transform(), {2, 0, 0}, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completions; });
        Frames(200);
        EXPECT_NEAR(X(), c.endX, 1e-4f);
        EXPECT_EQ(steps, c.loops > 0 ? c.loops : 1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweensTest, ALocalJumpBackToTheSameSpotRisesByItsPowerAndLandsExactly) {
    // A landing bounce: 0.3 high, one hop, 0.2 s, in-out-sine.
    GameObject& body = GameObject::Create("Body", object->transform());
    float highest = 0.0f;
    Tweens::LocalJump(body.transform(), {0, 0, 0}, 0.3f, 1, 0.2f)
        .SetEase(Ease::InOutSine)
        .OnUpdate([&] { highest = std::max(highest, body.transform().localPosition().y); });
    Frames(5);
    EXPECT_NEAR(body.transform().localPosition().y, 0.3f, 1e-4f) << "the top at half time";
    Frames(5);
    EXPECT_EQ(body.transform().localPosition(), Vector3{});
    EXPECT_NEAR(highest, 0.3f, 1e-4f);
}

TEST_F(TweensTest, AJumpWithSeveralHopsTouchesTheLineBetweenThem) {
    Tweens::Jump(object->transform(), {8, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    Frames(25);
    EXPECT_NEAR(object->transform().position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(object->transform().position().y, 0.0f, 1e-4f) << "between the two hops";
    Frames(12);
    EXPECT_GT(object->transform().position().y, 0.9f);
}

TEST_F(TweensTest, KillStopsTheTargetsTweensAndCanCompleteThem) {
    int completions = 0;
    Tweens::Move(object->transform(), {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    Tweens::Scale(object->transform(), {2, 2, 2}, 1.0f).OnComplete([&] { ++completions; });
    GameObject& other = GameObject::Create("Other");
    Tweens::Move(other.transform(), {5, 0, 0}, 1.0f);
    Frames(10);

    EXPECT_EQ(Tweens::Kill(object->transform()), 2);
    float x = X();
    Frames(10);
    EXPECT_EQ(X(), x);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tweens::IsTweening(object->transform()));
    EXPECT_TRUE(Tweens::IsTweening(other.transform()));

    Tweens::Move(object->transform(), {10, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(Tweens::Kill(object->transform(), true), 1);
    EXPECT_EQ(X(), 10.0f) << "completing jumps to the end value";
    EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject& doomed = GameObject::Create("Doomed");
    int calls = 0;
    Tween t = Tweens::Move(doomed.transform(), {10, 0, 0}, 1.0f)
                  .OnUpdate([&] { ++calls; })
                  .OnComplete([&] { ++calls; })
                  .OnKill([&] { ++calls; });
    Frames(5);
    Destroy(doomed);
    Frames(1);  // alive until the end of this frame
    int before = calls;
    Frames(60);
    EXPECT_EQ(calls, before) << "no callback of a dead target's tween";
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    t.Kill(true);  // a handle outliving its tween is inert
    EXPECT_EQ(calls, before);
}

TEST_F(TweensTest, ATweenStartedFromOnCompleteChainsOnTheNextFrame) {
    // The perfect-landing glow: fade in over 0.1 s, then out over 0.6 s.
    float fade = 0.0f;
    auto fadeOut = [&] {
        Tweens::Value(object, 1.0f, 0.0f, 0.6f, [&](float v) { fade = v; }).SetEase(Ease::Linear);
    };
    Tweens::Value(object, 0.0f, 1.0f, 0.1f, [&](float v) { fade = v; })
        .SetEase(Ease::Linear)
        .OnComplete(fadeOut);
    Frames(5);
    EXPECT_EQ(fade, 1.0f);
    Frames(15);
    EXPECT_NEAR(fade, 0.5f, 1e-4f);
    Frames(15);
    EXPECT_EQ(fade, 0.0f);
}

TEST_F(TweensTest, OnlyUnscaledTweensRunWhileGameTimeIsStopped) {
    float scaled = 0.0f, unscaled = 0.0f;
    Tweens::Value(nullptr, 0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Value(nullptr, 0, 1, 1.0f, [&](float v) { unscaled = v; })
        .SetEase(Ease::Linear)
        .SetUnscaledTime();
    Time::SetTimeScale(0.0f);
    Frames(25);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
}

TEST_F(TweensTest, ValueTweensWriteThroughTheirSetters) {
    Color color = Color::white();
    float number = 0.0f;
    Tweens::ToColor(
        object, [&] { return color; }, [&](Color c) { color = c; }, Color::clear(), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::ToFloat(
        object, [&] { return number; }, [&](float v) { number = v; }, 20.0f, 1.0f)
        .SetEase(Ease::Linear);
    Frames(25);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(number, 10.0f, 1e-3f);
}

TEST_F(TweensTest, ADelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tweens::DelayedCall(nullptr, 0.1f, [&] { ++calls; });
    Frames(4);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweensTest, PausedTweensHoldTheirValue) {
    Tween t = Tweens::Move(object->transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(10);
    t.Pause();
    Frames(20);
    EXPECT_NEAR(X(), 2.0f, 1e-4f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(10);
    EXPECT_NEAR(X(), 4.0f, 1e-4f);
}

TEST_F(TweensTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    Tweens::Move(object->transform(), {1, 0, 0}, 0.1f).OnUpdate([] {
        throw std::runtime_error("boom");
    });
    Frames(10);
    EXPECT_EQ(X(), 1.0f);
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
}  // namespace engine::test
