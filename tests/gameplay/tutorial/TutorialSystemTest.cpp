/*
 * Takes the tutorial through its two lessons in a small engine of its own. On level 1 each tap is
 * followed by a freeze with the tap hint, up to a fixed count, until a successful landing; then
 * glides let go too early freeze the bird with the glide hint until the next successful landing.
 * The tests reach the tutorial through the static PlayerController hooks, which it fills and
 * clears as the lessons change. LoadLevel(1) has to come before a tap counts, FinishFlapLesson
 * leads on to gliding, and StepSeconds lets the hint timer run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/player/PlayerPositionTracker.h"
#include "gameplay/tutorial/TutorialSystem.h"

namespace tovrin::test {
namespace {

/// A tutorial with both hint templates, a bird's movement (no body: freezing only flags it)
/// tracked by the position tracker, and taps and glide ends delivered the way the player
/// controller delivers them, through its hooks.
class TutorialSystemTest : public ::testing::Test {
  protected:
    TutorialSystemTest() {
        // Registered scenes and start hooks are switched off so that they do not run beside the
        // objects created here.
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        engine_ = std::make_unique<engine::Engine>(settings);
        // Stays open to the end of the constructor, so the templates and the callback are set
        // within the batch.
        engine::ActivationBatch batch;
        tutorial = &engine::GameObject::Create("GameplayManager").AddComponent<TutorialSystem>();
        tutorial->FlapTutorialTextTemplate = Hint("FlapHint");
        tutorial->GlideTutorialTextTemplate = Hint("GlideHint");
        tutorial->AddDidGlideTutorialEnd(Callback<>([this] { ++glideLessonEnds; }));
        bird = &engine::GameObject::Create("Bird");
        movement = &bird->AddComponent<PlayerMovement>();
        PlayerPositionTracker::Current()->SetPlayer(bird);
    }
    // Destroys the engine while the fixture's members still exist, because the lesson-end callback
    // captures `this` and counts in glideLessonEnds.
    ~TutorialSystemTest() override { engine_.reset(); }
    /// Seconds of game time at the fixed frame time.
    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: a quotient of 26.99 runs 27 frames instead of
        // being cut to 26.
        engine_->RunFrames(static_cast<int>(seconds / engine_->settings().frameTime + 0.5));
    }
    // The hint is a bare named object, which is enough to check whether it is active and where it
    // sits. The lambda keeps the pointer and not the text, so `name` must outlive the template;
    // string literals do.
    static engine::Template Hint(const char* name) {
        return engine::Template(name,
                                [name](const engine::TemplateContext& at) -> engine::GameObject& {
                                    return at.CreateRoot(name);
                                });
    }
    void LoadLevel(std::int32_t id) {
        LevelDefinition level;
        level.LevelID = id;
        tutorial->OnLevelLoaded(level);
    }
    /// A tap in the air as the player controller makes it: the flap releases a frozen bird.
    void Tap() {
        movement->Unfreeze();
        // An empty hook means no flap lesson is listening, and the tap then does no more than
        // unfreeze the bird.
        if (PlayerController::DidTapForFlapTutorial())
            PlayerController::DidTapForFlapTutorial()(*movement);
    }
    // The text object is null until a hint has been created, so both a missing and an inactive one
    // count as hidden.
    bool FlapHintShown() const {
        return tutorial->FlapTutorialText() && tutorial->FlapTutorialText()->activeSelf();
    }
    bool GlideHintShown() const {
        return tutorial->GlideTutorialText() && tutorial->GlideTutorialText()->activeSelf();
    }
    // Leaves the flap lesson over, one successful landing counted and the two glide hooks filled.
    // The tap's pending hint timer is stopped by the landing.
    void FinishFlapLesson() {
        LoadLevel(1);
        Tap();
        tutorial->OnPlatformLanded(PlatformLandedState::Success);
    }
    void GlideEndAt(float x) {
        bird->transform().SetPosition({x, 5.0f, 0.0f});
        // A failed ASSERT returns from this helper only, which keeps the empty hook from being
        // called; the calling test carries on.
        ASSERT_TRUE(PlayerController::DidEndGlideForGlideTutorial());
        PlayerController::DidEndGlideForGlideTutorial()(*movement);
    }

    // Owns the objects that the pointers below refer to, so they are valid only until the
    // destructor resets it.
    std::unique_ptr<engine::Engine> engine_;
    TutorialSystem* tutorial = nullptr;
    engine::GameObject* bird = nullptr;
    PlayerMovement* movement = nullptr;
    int glideLessonEnds = 0;
};

TEST_F(TutorialSystemTest, OnTheFirstLevelEachTapIsFollowedByAFrozenBirdAndTheTapHint) {
    LoadLevel(1);
    ASSERT_TRUE(PlayerController::DidTapForFlapTutorial());
    for (int bounce = 1; bounce <= TutorialSystem::FLAP_TUTORIAL_BOUNCE_COUNT; ++bounce) {
        SCOPED_TRACE(::testing::Message() << "bounce " << bounce);
        Tap();
        EXPECT_FALSE(FlapHintShown());
        EXPECT_FALSE(movement->DidFreeze);
        // 0.45 s stays short of the half-second wait and 0.55 s in total is past it, which leaves
        // a margin for frame rounding on both sides.
        StepSeconds(0.45f);
        EXPECT_FALSE(movement->DidFreeze) << "the bird flies on for half a second";
        StepSeconds(0.1f);
        EXPECT_TRUE(movement->DidFreeze);
        EXPECT_TRUE(FlapHintShown());
        EXPECT_EQ(tutorial->FlapTutorialBounceCounter(), bounce);
    }
    Tap();  // releases the bird for the last time
    EXPECT_FALSE(FlapHintShown());
    EXPECT_TRUE(tutorial->DidShowFlapTutorial());
    StepSeconds(1.0f);
    EXPECT_FALSE(movement->DidFreeze) << "no further hint once the counter reached 5";
    EXPECT_TRUE(tutorial->IsFlapTutorialEnabled()) << "the lesson ends at a landing only";
}

TEST_F(TutorialSystemTest, ATapBeforeTheHintAppearsRestartsTheWait) {
    LoadLevel(1);
    Tap();
    StepSeconds(0.3f);
    Tap();
    EXPECT_EQ(tutorial->FlapTutorialBounceCounter(), 2);
    StepSeconds(0.3f);
    EXPECT_FALSE(movement->DidFreeze) << "0.6 s after the first tap, 0.3 s after the second";
    // 0.55 s after the second tap, so the restarted wait has now run out.
    StepSeconds(0.25f);
    EXPECT_TRUE(movement->DidFreeze);
}

TEST_F(TutorialSystemTest, AFailedLandingKeepsTheFlapLessonAndASuccessfulOneMovesToGliding) {
    LoadLevel(1);
    Tap();
    tutorial->OnPlatformLanded(PlatformLandedState::Failed);
    EXPECT_TRUE(tutorial->IsFlapTutorialEnabled());
    EXPECT_TRUE(PlayerController::DidTapForFlapTutorial());

    tutorial->OnPlatformLanded(PlatformLandedState::Perfect);
    EXPECT_FALSE(tutorial->IsFlapTutorialEnabled());
    EXPECT_TRUE(tutorial->IsGlideTutorialEnabled());
    EXPECT_FALSE(PlayerController::DidTapForFlapTutorial());
    EXPECT_TRUE(PlayerController::DidTapForGlideTutorial());
    EXPECT_TRUE(PlayerController::DidEndGlideForGlideTutorial());
    EXPECT_EQ(tutorial->SuccessfulLandingCount(), 1);
    // No frame has run since the tap, so its wait was still pending at the landing; a full second
    // would bring the freeze if the timer were still going.
    StepSeconds(1.0f);
    EXPECT_FALSE(movement->DidFreeze) << "the hint timer of the last tap was stopped";
}

TEST_F(TutorialSystemTest, OnAnyOtherLevelNoHintIsEverShown) {
    LoadLevel(2);
    EXPECT_FALSE(PlayerController::DidTapForFlapTutorial());
    EXPECT_FALSE(tutorial->IsFlapTutorialEnabled());
    // The hook is empty on this level, so the handler is called directly to show that it also does
    // nothing by itself.
    tutorial->HandleTapForFlapTutorial(*movement);
    StepSeconds(1.0f);
    tutorial->OnPlatformLanded(PlatformLandedState::Success);
    EXPECT_FALSE(tutorial->IsGlideTutorialEnabled());
    LoadLevel(1);
    EXPECT_FALSE(PlayerController::DidTapForFlapTutorial()) << "the flap lesson is over for good";
    EXPECT_EQ(tutorial->FlapTutorialText(), nullptr);
}

TEST_F(TutorialSystemTest, LettingGoOfAGlideOutsideTheTargetFreezesTheBirdWithTheGlideHint) {
    FinishFlapLesson();
    // The window starts at x = 15. Letting go at 3 or 14 falls short of it and freezes the bird,
    // while from 15 on no case does.
    struct Case {
        float x;
        bool frozen;
    };
    // Each tap glides the bird on to the right, where it is let go next. Past the window the
    // glide cannot take the bird back: it is let go to fall.
    const Case cases[] = {{3.0f, true},   {14.0f, true},  {15.0f, false},
                          {16.0f, false}, {17.0f, false}, {17.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "let go at x = " << c.x);
        GlideEndAt(c.x);
        EXPECT_EQ(movement->DidFreeze, c.frozen);
        EXPECT_EQ(GlideHintShown(), c.frozen);
        if (c.frozen) {
            PlayerController::DidTapForGlideTutorial()(*movement);
            EXPECT_FALSE(movement->DidFreeze);
            EXPECT_FALSE(GlideHintShown());
            EXPECT_TRUE(movement->IsGliding);
            EXPECT_TRUE(movement->DidUnfreezeFromGlideTutorial);
            // Nothing in this fixture ends the glide, so the flags set by the tap are cleared by
            // hand for the next case.
            movement->IsGliding = false;
            movement->DidUnfreezeFromGlideTutorial = false;
        }
    }
}

TEST_F(TutorialSystemTest, ATapLetGoBeforeItsGlideCarriedTheBirdOnLetsTheBirdFall) {
    FinishFlapLesson();
    GlideEndAt(10.0f);
    ASSERT_TRUE(movement->DidFreeze);
    PlayerController::DidTapForGlideTutorial()(*movement);
    // No physics step between the tap and the release: the bird is where the tap found it,
    // so freezing it again would hold it there tap after tap.
    movement->DidUnfreezeFromGlideTutorial = false;
    // The same x as the last freeze, unlike the table test above, where the bird had moved on from
    // 3 to 14 before it was frozen again.
    GlideEndAt(10.0f);
    EXPECT_FALSE(movement->DidFreeze);
    EXPECT_FALSE(GlideHintShown());
}

TEST_F(TutorialSystemTest, ABirdThatCannotGlideIntoTheWindowIsLetGoInsteadOfFrozen) {
    // The bird (a circle 0.3 across) is let go at height 5, each case further right (each tap
    // of a frozen case glides it on); a glide goes down 1.5 for every 5 to the right. The
    // platform is placed relative to the bird.
    struct Case {
        const char* what;
        // The box's centre relative to the bird, whose circle reaches 0.3 each way. Offset 0.8
        // with width 1 puts the near side at 0.3, touching the bird; offset -0.53 with height 0.4
        // puts the top at -0.33, just 0.03 below it.
        engine::Vector2 boxOffset;
        engine::Vector2 boxSize;
        bool frozen;
    };
    // The glide line falls 0.3 per unit. In the second case the box's side is at x = 2 and spans
    // 0.55 to 0.95 below the bird; the line is 0.6 down there, so it runs into the side. In the
    // fourth the top is 1.0 down: the circle's underside reaches it when the centre is 0.7 down,
    // at x of about 2.33, inside the top's span of 1.4 to 4.6, so the bird lands on it.
    const Case cases[] = {
        {"nothing in the way", {20.0f, -20.0f}, {1.0f, 1.0f}, true},
        {"a platform's side across the glide line", {2.5f, -0.75f}, {1.0f, 0.4f}, false},
        {"pushed against a platform's side", {0.8f, 0.0f}, {1.0f, 0.4f}, false},
        {"a platform top the glide lands on", {3.0f, -1.2f}, {3.2f, 0.4f}, true},
        {"still on the platform it took off from", {0.0f, -0.53f}, {2.0f, 0.4f}, false},
        {"nothing in the way again", {20.0f, -20.0f}, {1.0f, 1.0f}, true},
    };
    FinishFlapLesson();
    auto& collider =
        bird->AddComponent<engine::CircleCollider2D>(engine::CircleCollider2DDef{.radius = 0.3f});
    // The fixture gives the bird no collider, so this test adds one and hands it to the movement.
    movement->BodyCollider = &collider;
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A glide let go where the bird was last frozen lets it fall whatever the box does, so
        // each case has to move on. Six steps of 2 end at x = 12, short of the window at 15, so
        // the window cannot be the cause of a release either.
        x += 2.0f;
        const engine::Vector2 at{x, 5.0f};
        engine::GameObject& box = engine::GameObject::Create(engine::GameObjectDef{
            .name = "Platform",
            .localPosition = {at.x + c.boxOffset.x, at.y + c.boxOffset.y, 0.0f}});
        box.AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{.size = c.boxSize});
        bird->transform().SetPosition({at.x, at.y, 0.0f});
        // Runs a few frames with the new box and the moved bird before the glide ends.
        StepSeconds(0.05f);
        PlayerController::DidEndGlideForGlideTutorial()(*movement);
        EXPECT_EQ(movement->DidFreeze, c.frozen);
        EXPECT_EQ(GlideHintShown(), c.frozen);
        if (movement->DidFreeze)
            PlayerController::DidTapForGlideTutorial()(*movement);
        movement->DidUnfreezeFromGlideTutorial = false;
        movement->IsGliding = false;
        // The next bird stands only 2 further right, within reach of this box, so the box is
        // removed and frames are run before the next case.
        engine::Destroy(box);
        StepSeconds(0.05f);
    }
}

TEST_F(TutorialSystemTest, TheNextSuccessfulLandingEndsTheGlideLesson) {
    FinishFlapLesson();
    tutorial->OnPlatformLanded(PlatformLandedState::Failed);
    EXPECT_EQ(glideLessonEnds, 0);
    tutorial->OnPlatformLanded(PlatformLandedState::Success);
    EXPECT_EQ(glideLessonEnds, 1);
    EXPECT_FALSE(tutorial->IsGlideTutorialEnabled());
    EXPECT_FALSE(PlayerController::DidTapForGlideTutorial());
    EXPECT_FALSE(PlayerController::DidEndGlideForGlideTutorial());
    // A further landing must not report the end of the lesson a second time.
    tutorial->OnPlatformLanded(PlatformLandedState::Success);
    EXPECT_EQ(glideLessonEnds, 1);
}

TEST_F(TutorialSystemTest, TheHintsSitWhereTheirLessonNeedsThem) {
    // The text position follows the lesson: x is 4.3 for flapping, 15 for gliding and 0 once both
    // are over.
    EXPECT_EQ(tutorial->TutorialTextPosition(), engine::Vector3(4.3f, 9.0f, 0.0f));
    LoadLevel(1);
    Tap();
    // Longer than the half-second wait, so the bird is frozen and the hint has been placed.
    StepSeconds(0.6f);
    ASSERT_TRUE(FlapHintShown());
    // Beside the frozen bird.
    const engine::Vector3 birdAt = bird->transform().position();
    EXPECT_EQ(tutorial->FlapTutorialText()->transform().position(),
              engine::Vector3(birdAt.x + TutorialSystem::FLAP_HINT_OFFSET_X,
                              birdAt.y + TutorialSystem::FLAP_HINT_OFFSET_Y, 0.0f));
    tutorial->OnPlatformLanded(PlatformLandedState::Success);
    EXPECT_EQ(tutorial->TutorialTextPosition(), engine::Vector3(15.0f, 9.0f, 0.0f));
    GlideEndAt(3.0f);
    // Where the window starts, just above the bird (which GlideEndAt holds at height 5).
    EXPECT_EQ(tutorial->GlideTutorialText()->transform().position(),
              engine::Vector3(15.0f, 5.0f + TutorialSystem::GLIDE_HINT_OFFSET_Y, 0.0f));
    tutorial->OnPlatformLanded(PlatformLandedState::Success);
    EXPECT_EQ(tutorial->TutorialTextPosition(), engine::Vector3(0.0f, 9.0f, 0.0f));
}

TEST_F(TutorialSystemTest, AHookFilledByOthersIsLeftAlone) {
    int otherTaps = 0;
    // Filled before the level loads, so the tutorial finds the hook taken: the tap reaches this
    // lambda, and destroying the tutorial leaves it in place.
    PlayerController::DidTapForFlapTutorial() = [&otherTaps](PlayerMovement&) { ++otherTaps; };
    LoadLevel(1);
    Tap();
    EXPECT_EQ(otherTaps, 1);
    engine::DestroyImmediate(tutorial->gameObject());
    EXPECT_TRUE(PlayerController::DidTapForFlapTutorial()) << "not the tutorial's to clear";
}

}  // namespace
}  // namespace tovrin::test
