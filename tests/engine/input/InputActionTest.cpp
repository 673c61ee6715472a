#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kSpace = InputControlPaths::kSpace;

/// The game's binding set: map "PlayerControls" with the button "Flap" on the space key.
class InputActionTest : public ::testing::Test {
  protected:
    InputActionTest() {
        InputActionMap& map = asset.AddActionMap("PlayerControls");
        flap = &map.AddAction("Flap", InputActionType::Button, {std::string(kSpace)});
        auto note = [this](const char* what) {
            return [this, what](const InputActionCallbackContext& c) {
                journal.push_back(std::string(what) + "@" + std::to_string(Time::frameCount()));
                EXPECT_EQ(&c.action(), flap);
            };
        };
        flap->started.Subscribe(note("started"));
        flap->performed.Subscribe(note("performed"));
        flap->cancelled.Subscribe(note("cancelled"));
    }
    static EngineSettings Settings() {
        EngineSettings s;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        return s;
    }

    LogCapture log;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(Settings());
    InputActionAsset asset;
    InputAction* flap = nullptr;
    std::vector<std::string> journal;
};

TEST_F(InputActionTest, APressStartsThenPerformsAndTheReleaseCancels) {
    asset.Enable();
    InputSystem::QueuePress(kSpace);
    EXPECT_TRUE(journal.empty()) << "queued input waits for the next frame";
    engine->Step();  // frame 0
    EXPECT_THAT(journal, ElementsAre("started@0", "performed@0"));
    EXPECT_TRUE(flap->IsPressed());
    EXPECT_TRUE(flap->WasPressedThisFrame());
    EXPECT_EQ(flap->phase(), InputActionPhase::Performed);

    engine->RunFrames(3);
    InputSystem::QueueRelease(kSpace);
    engine->Step();  // frame 4
    EXPECT_THAT(journal, ElementsAre("started@0", "performed@0", "cancelled@4"));
    EXPECT_FALSE(flap->IsPressed());
    EXPECT_TRUE(flap->WasReleasedThisFrame());
    EXPECT_EQ(flap->phase(), InputActionPhase::Waiting);
}

TEST_F(InputActionTest, ATapWithinOneFrameRunsAllThreePhasesInOrder) {
    asset.Enable();
    InputSystem::QueuePress(kSpace);
    InputSystem::QueueRelease(kSpace);
    engine->Step();
    EXPECT_THAT(journal, ElementsAre("started@0", "performed@0", "cancelled@0"));
    EXPECT_TRUE(InputSystem::WasPressedThisFrame(kSpace));
    EXPECT_TRUE(InputSystem::WasReleasedThisFrame(kSpace));
    EXPECT_FALSE(InputSystem::IsPressed(kSpace));
    engine->Step();
    EXPECT_FALSE(InputSystem::WasPressedThisFrame(kSpace)) << "only during the frame itself";
}

TEST_F(InputActionTest, ADisabledMapHearsNothing) {
    InputSystem::QueuePress(kSpace);
    InputSystem::QueueRelease(kSpace);
    engine->Step();
    EXPECT_TRUE(journal.empty());
    asset.Enable();
    asset.Disable();
    InputSystem::QueuePress(kSpace);
    engine->Step();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(flap->enabled());
    EXPECT_FALSE(asset.enabled());
}

TEST_F(InputActionTest, DisablingWhileHeldCancelsOnceAndTheReleaseIsThenIgnored) {
    asset.Enable();
    InputSystem::QueuePress(kSpace);
    engine->Step();
    asset.FindActionMap("PlayerControls")->Disable();
    EXPECT_THAT(journal, ElementsAre("started@0", "performed@0", "cancelled@1"));
    InputSystem::QueueRelease(kSpace);
    engine->RunFrames(2);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(InputActionTest, AKeyHeldWhenTheActionIsEnabledCountsOnlyAfterAFreshPress) {
    InputSystem::QueuePress(kSpace);
    engine->Step();
    asset.Enable();
    InputSystem::QueueRelease(kSpace);
    engine->Step();
    EXPECT_TRUE(journal.empty()) << "no cancel without a start";
    InputSystem::QueuePress(kSpace);
    engine->Step();
    EXPECT_THAT(journal, ElementsAre("started@2", "performed@2"));
}

TEST_F(InputActionTest, TwoSourcesHoldingTheSameControlMakeOnePressAndOneRelease) {
    asset.Enable();
    InputSystem::QueuePress(kSpace);  // the key
    InputSystem::QueuePress(kSpace);  // the touch surface
    engine->Step();
    InputSystem::QueueRelease(kSpace);
    engine->Step();
    EXPECT_TRUE(flap->IsPressed()) << "still held by the other source";
    InputSystem::QueueRelease(kSpace);
    InputSystem::QueueRelease(kSpace);  // one release too many is ignored
    engine->Step();
    EXPECT_THAT(journal, ElementsAre("started@0", "performed@0", "cancelled@2"));
}

TEST_F(InputActionTest, TheBackKeyIsItsOwnControlAndDoesNotFlap) {
    asset.Enable();
    InputSystem::QueuePress(InputControlPaths::kEscape);
    engine->Step();
    EXPECT_TRUE(InputSystem::WasPressedThisFrame(InputControlPaths::kEscape));
    EXPECT_TRUE(journal.empty());
}

TEST_F(InputActionTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    asset.Enable();
    flap->performed.Subscribe(
        [](const InputActionCallbackContext&) { throw std::runtime_error("listener broke"); });
    int after = 0;
    flap->performed.Subscribe([&](const InputActionCallbackContext&) { ++after; });
    InputSystem::QueuePress(kSpace);
    engine->Step();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("listener broke"));
}

TEST_F(InputActionTest, AnActionDestroyedWhileEnabledIsForgotten) {
    {
        InputAction temporary("Temp", InputActionType::Button, {std::string(kSpace)});
        temporary.Enable();
    }
    asset.Enable();
    InputSystem::QueuePress(kSpace);
    engine->Step();
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(InputActionTest, ActionsAreFoundByNameOrMapPath) {
    EXPECT_EQ(asset.FindAction("PlayerControls/Flap"), flap);
    EXPECT_EQ(asset.FindAction("Flap"), flap);
    EXPECT_EQ(asset.FindAction("Other/Flap"), nullptr);
    EXPECT_EQ(asset.FindActionMap("PlayerControls")->FindAction("Glide"), nullptr);
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST_F(InputActionTest, SdlKeysMapToControlsAndRepeatsAreIgnored) {
    asset.Enable();
    EXPECT_TRUE(InputSystem::FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_SPACE)));
    EXPECT_TRUE(InputSystem::FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_SPACE, 1)));
    engine->Step();
    EXPECT_TRUE(InputSystem::FeedSdlEvent(Key(SDL_KEYUP, SDLK_SPACE)));
    engine->Step();
    EXPECT_THAT(journal, ElementsAre("started@0", "performed@0", "cancelled@1"));

    struct Case {
        SDL_Keycode key;
        const char* control;
    };
    for (Case c : {Case{SDLK_ESCAPE, "<Keyboard>/escape"}, Case{SDLK_AC_BACK, "<Keyboard>/escape"},
                   Case{SDLK_a, "<Keyboard>/a"}, Case{SDLK_7, "<Keyboard>/7"},
                   Case{SDLK_F3, "<Keyboard>/f3"}, Case{SDLK_LEFT, "<Keyboard>/leftArrow"}}) {
        EXPECT_EQ(InputSystem::ControlForSdlKey(c.key), c.control) << c.control;
    }
    EXPECT_EQ(InputSystem::ControlForSdlKey(SDLK_CAPSLOCK), "");
    EXPECT_FALSE(InputSystem::FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_CAPSLOCK)));
}

TEST_F(InputActionTest, APointerPressFlapsLikeTheSpaceKeyUnlessTheRouteSaysNo) {
    asset.Enable();
    InputSystem::FeedSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
    engine->Step();
    EXPECT_TRUE(InputSystem::IsPressed(InputControlPaths::kPointerPress));
    EXPECT_THAT(journal, ElementsAre("started@0", "performed@0"));
    EXPECT_FLOAT_EQ(InputSystem::pointerPosition().x, 100.0f);
    InputSystem::FeedSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 100, 50));
    engine->Step();
    EXPECT_EQ(journal.size(), 3u);

    // The UI keeps taps on its buttons: only the left half of the screen flaps.
    InputSystem::SetPointerPressRoute(kSpace, [](Vector2 at) { return at.x < 500; });
    InputSystem::FeedSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 900, 50));
    InputSystem::FeedSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 900, 50));
    engine->Step();
    EXPECT_EQ(journal.size(), 3u);
    InputSystem::FeedSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 50));
    engine->Step();
    EXPECT_EQ(journal.size(), 5u);

    // SDL's mouse copies of touches are skipped (the finger events count instead).
    EXPECT_FALSE(InputSystem::FeedSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 50, SDL_TOUCH_MOUSEID)));
}

TEST_F(InputActionTest, SwitchingThePointerRouteOffReleasesWhatItHeld) {
    asset.Enable();
    InputSystem::FeedSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    engine->Step();
    InputSystem::SetPointerPressRoute("");
    engine->Step();
    EXPECT_FALSE(flap->IsPressed());
    InputSystem::FeedSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    InputSystem::FeedSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    engine->Step();
    EXPECT_THAT(journal, ElementsAre("started@0", "performed@0", "cancelled@1"));
}

}  // namespace
}  // namespace engine::test
