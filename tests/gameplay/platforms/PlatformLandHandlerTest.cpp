/*
 * Checks the feedback a landing gives: dust at the point of contact, a glow on the platform, a
 * sound and a separate glow for the goal. The landing state decides first what plays; the platform
 * type, the size mark and the goal flag then refine the choice. The fixture fills one handler with
 * the effect templates and sound names and calls Init before a test uses it. Tests then call the
 * Play methods directly and read the results from the live effect objects, letting time run where
 * an effect has to fade or end. Dust and glow objects are made on first use, so before that their
 * references are empty.
 */
#include "gameplay/platforms/PlatformLandHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/gameplay/items/EffectTemplates.h"
#include "scenes/gameplay/items/ItemTemplates.h"
#include "tests/gameplay/level/LevelTestSupport.h"

namespace tovrin::test {
namespace {

class PlatformLandHandlerTest : public test::GameplayTest {
  protected:
    // Templates and sound names are filled in first and Init comes last, so it runs on a fully
    // configured handler.
    PlatformLandHandlerTest() {
        handler.AnimationHandler.LandEffectPrefab = EffectTemplates::LandDust();
        handler.GlowEffectHandler.GlowEffectPrefab = EffectTemplates::PerfectGlow();
        handler.GoalPlatformGlow = EffectTemplates::GoalPlatformGlow();
        handler.AudioHandler.NormalLandingAudioAsset = "land";
        handler.AudioHandler.PerfectLandingAudioAsset = "perfect";
        handler.AudioHandler.GoalLandingAudioAsset = "goal";
        handler.Init();
    }

    /// The dust's animator state, or "" before any dust was made.
    std::string DustState() const {
        const LandFxController* fx = handler.AnimationHandler.LandFx_.Fx.Get();
        return fx ? fx->Animator->currentStateName() : "";
    }

    engine::GameObject& PlatformObject() {
        engine::GameObject& platform =
            engine::Instantiate(ItemTemplates::StaticPlatform("m"), {4.0f, 1.0f, 0.0f}, 0.0f);
        // Activated explicitly, because a glow parented to an inactive platform would not count as
        // active in the hierarchy, which the glow test checks.
        platform.SetActive(true);
        return platform;
    }

    PlatformLandHandler handler;
};

TEST_F(PlatformLandHandlerTest, DustPlaysByLandingStateExceptPerfectOnFallingPlatforms) {
    struct Row {
        PlatformLandedState state;
        PlatformType type;
        std::string expectedState;  ///< "" when no dust plays
    };
    const Row rows[] = {
        {PlatformLandedState::Success, PlatformType::Static, "Normal"},
        {PlatformLandedState::Perfect, PlatformType::Static, "Perfect"},
        {PlatformLandedState::Perfect, PlatformType::Moving, "Perfect"},
        {PlatformLandedState::Perfect, PlatformType::Falling, ""},
        {PlatformLandedState::Success, PlatformType::Falling, "Normal"},
        {PlatformLandedState::Failed, PlatformType::Static, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(PlatformLandedStateName(row.state)) + " on type " +
                     std::to_string(static_cast<int>(row.type)));
        // The dust object is shared by the rows, so it is put back to Idle; otherwise a row that
        // plays nothing would still show the state of the row before. In the first row there is no
        // object yet.
        if (LandFxController* fx = handler.AnimationHandler.LandFx_.Fx.Get())
            fx->Animator->Play("Idle");
        handler.PlayAnimation({8.0f, 2.0f, 0.0f}, row.state, row.type);
        // Nothing played reads as Idle once the dust exists, and both forms count as no dust. The
        // perfect landing on a falling platform, for example, leaves Idle and so matches its empty
        // expectation.
        EXPECT_EQ(DustState() == "Idle" ? "" : DustState(), row.expectedState);
        if (!row.expectedState.empty()) {
            EXPECT_EQ(handler.AnimationHandler.LandFx_.Fx->transform().position(),
                      engine::Vector3(8.0f, 2.0f, 0.0f));
        }
    }
}

TEST_F(PlatformLandHandlerTest, OneDustInstanceIsMadeAndReused) {
    handler.PlayAnimation({1.0f, 0.0f, 0.0f}, PlatformLandedState::Success, PlatformType::Static);
    LandFxController* first = handler.AnimationHandler.LandFx_.Fx.Get();
    handler.PlayAnimation({5.0f, 0.0f, 0.0f}, PlatformLandedState::Perfect, PlatformType::Static);
    // A second landing moves and restarts the same object, even though its place and its state
    // differ from the first.
    EXPECT_EQ(handler.AnimationHandler.LandFx_.Fx.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<LandFxController>(true).size(), 1u);
    // Revive dust has no landing state of its own in these tests, so it is started on the effect
    // itself. It still uses the one object made above.
    handler.AnimationHandler.LandFx_.Play({0.0f, 0.0f, 0.0f}, PlatformVisualEffectType::Revive);
    EXPECT_EQ(DustState(), "Revive");
    // Runs slightly past the dust's duration, after which the animator has to be back in Idle by
    // itself.
    RunSeconds(EffectTemplates::DUST_DURATION + 0.1f);
    EXPECT_EQ(DustState(), "Idle");
}

TEST_F(PlatformLandHandlerTest, ThePerfectGlowSitsOnThePlatformScaledToItsSizeAndFades) {
    struct Row {
        std::string sizeMark;
        engine::Vector3 scale;
    };
    // Only the x scale follows the size mark. A mark that is not known, here x, falls back to the
    // plain scale of 1.
    const Row rows[] = {{"s", {0.7f, 1.0f, 1.0f}},
                        {"m", {1.0f, 1.0f, 1.0f}},
                        {"l", {1.6f, 1.0f, 1.0f}},
                        {"x", {1.0f, 1.0f, 1.0f}}};
    engine::GameObject& platform = PlatformObject();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sizeMark);
        // The same platform is used for all rows, so the scale has to be set afresh and not
        // multiplied onto the last one: after s leaves 0.7, m must give 1 again.
        handler.PlayGlowEffect(platform.transform(), PlatformLandedState::Perfect, row.sizeMark);
        PlatformGlowEffect* glow = handler.GlowEffectHandler.GlowEffect.Get();
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->transform().localScale(), row.scale);
        EXPECT_EQ(glow->transform().parent(), &platform.transform());
        EXPECT_EQ(glow->transform().position(), platform.transform().position());
        EXPECT_TRUE(glow->gameObject().activeInHierarchy());
    }
    // Fades in over 0.1 s and out over the next 0.6 s, on its own sprite value.
    PlatformGlowEffect& glow = *handler.GlowEffectHandler.GlowEffect;
    // No time has passed since the last play, so the fade stands at its start.
    EXPECT_FLOAT_EQ(glow.FadeValue(), 0.0f);
    RunSeconds(0.1f);
    EXPECT_NEAR(glow.FadeValue(), 1.0f, 1e-4f);
    RunSeconds(0.3f);
    // 0.3 s into the 0.6 s fade-out is half way, so about 0.5 is left. The wide tolerance allows
    // for time advancing in whole frames.
    EXPECT_NEAR(glow.FadeValue(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(glow.Renderer->GetFloat(engine::SpriteRenderer::kSpriteFade), glow.FadeValue());
    RunSeconds(0.4f);
    // 0.8 s have now passed and the fade takes 0.7 s, so the value must have stopped at zero and
    // not run below it.
    EXPECT_FLOAT_EQ(glow.FadeValue(), 0.0f);
}

TEST_F(PlatformLandHandlerTest, OnlyAPerfectLandingGlows) {
    engine::GameObject& platform = PlatformObject();
    handler.PlayGlowEffect(platform.transform(), PlatformLandedState::Success, "m");
    handler.PlayGlowEffect(platform.transform(), PlatformLandedState::Failed, "m");
    // A landing that is not perfect does not even create the glow object; it is not merely hidden.
    EXPECT_FALSE(handler.GlowEffectHandler.GlowEffect);
    EXPECT_TRUE(engine::FindObjectsOfType<PlatformGlowEffect>(true).empty());
}

TEST_F(PlatformLandHandlerTest, TheSoundIsChosenByStateAndGoal) {
    std::vector<std::string> played;
    // Playback goes through a replaceable callback, so a recorder in its place shows which asset
    // was requested without any sound being made.
    PlatformLandAudioHandler::AudioPlayer() = Callback<const std::string&>(
        [&played](const std::string& asset) { played.push_back(asset); });
    const struct {
        PlatformLandedState state;
        bool isGoal;
        std::string expected;
    } rows[] = {
        {PlatformLandedState::Success, false, "land"},
        {PlatformLandedState::Perfect, false, "perfect"},
        {PlatformLandedState::Success, true, "goal"},
        {PlatformLandedState::Perfect, true, "goal"},
        {PlatformLandedState::Failed, false, ""},
        {PlatformLandedState::Failed, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(PlatformLandedStateName(row.state)) + (row.isGoal ? " goal" : ""));
        played.clear();
        // The returned name and the recorded request are checked separately, since a method could
        // report a sound without playing it. For a silent row the record must stay empty, not hold
        // an empty name.
        EXPECT_EQ(handler.PlayAudio(row.state, row.isGoal), row.expected);
        EXPECT_EQ(played, row.expected.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{row.expected});
    }
}

TEST_F(PlatformLandHandlerTest, TheGoalGlowIsACopyAtTheGivenPlaceThatGoesAwayByItself) {
    handler.PlayGoalPlatformGlowEffect({40.0f, 1.0f, 0.0f});
    engine::GameObject* glow = engine::GameObject::Find("GoalPlatformGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->transform().position(), engine::Vector3(40.0f, 1.0f, 0.0f));
    // The test never destroys the glow, so its absence after the lifetime shows that it removes
    // itself.
    RunSeconds(EffectTemplates::GOAL_GLOW_LIFETIME + 0.1f);
    EXPECT_EQ(engine::GameObject::Find("GoalPlatformGlow"), nullptr);
}

TEST_F(PlatformLandHandlerTest, WithoutTemplatesNothingPlaysAndNothingFails) {
    // A handler without templates or sound names, to show that each effect is optional: the calls
    // must return without creating anything, and the chosen sound is empty.
    PlatformLandHandler bare;
    bare.Init();
    engine::GameObject& platform = PlatformObject();
    bare.PlayAnimation({}, PlatformLandedState::Perfect, PlatformType::Static);
    bare.PlayGlowEffect(platform.transform(), PlatformLandedState::Perfect, "m");
    bare.PlayGoalPlatformGlowEffect({});
    EXPECT_EQ(bare.PlayAudio(PlatformLandedState::Success, false), "");
    EXPECT_FALSE(bare.AnimationHandler.LandFx_.Fx);
}

}  // namespace
}  // namespace tovrin::test
