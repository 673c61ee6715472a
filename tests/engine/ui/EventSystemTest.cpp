#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchSurface.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

/// A canvas with one 300 × 150 button in the middle, and the game's Flap action.
class EventSystemTest : public UITest {
  protected:
    EventSystemTest() {
        InputActionMap& map = controls.AddActionMap("PlayerControls");
        flap = &map.AddAction("Flap", InputActionType::Button,
                              {std::string(InputControlPaths::kSpace)});
        flap->started.Subscribe([this](const InputActionCallbackContext&) { ++flaps; });
        controls.Enable();

        canvas = &MakeCanvas("Canvas");
        buttonObject = &MakeImage("Play", canvas->transform(),
                                  RectTransformDef::Point({0.5f, 0.5f}, {300, 150}));
        button = &buttonObject->AddComponent<Button>();
        button->onClick.Subscribe([this] { ++clicks; });
        engine->Step();
    }

    Vector2 ButtonCenter() const { return *PointerInput::ScreenCenterOf(*buttonObject); }

    InputActionAsset controls;
    InputAction* flap = nullptr;
    int flaps = 0;
    GameObject* canvas = nullptr;
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, ATapOnAButtonClicksItAndDoesNotFlap) {
    TapCenterOf(*buttonObject);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(flaps, 0);
}

TEST_F(EventSystemTest, ATapBesideTheUIFlapsAndClicksNothing) {
    TapAt({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(flaps, 1);
}

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOverTheSameButton) {
    PointerInput::Press(ButtonCenter());
    engine->Step();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(EventSystem::Current().pressedObject(), buttonObject);
    PointerInput::Release({50, 50});
    engine->Step();
    EXPECT_EQ(clicks, 0) << "released away from the button";
    EXPECT_FALSE(button->isPressed());

    PointerInput::Press({50, 50});
    engine->Step();
    PointerInput::Release(ButtonCenter());
    engine->Step();
    EXPECT_EQ(clicks, 0) << "pressed away from the button";
}

TEST_F(EventSystemTest, TheClickComesInTheFrameAfterTheInputWasFed) {
    PointerInput::Tap(ButtonCenter());
    EXPECT_EQ(clicks, 0);
    engine->Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressAndAReleaseInOneFrameAreEachHitTestedWhereTheyHappened) {
    const Vector2 beside{50, 50};
    struct Case {
        const char* what;
        bool pressOnButton;
        bool releaseOnButton;
        int clicks;
        int flaps;
    };
    const Case cases[] = {
        {"press and release on the button", true, true, 1, 0},
        {"press beside, release on the button", false, true, 0, 1},
        {"press on the button, release beside", true, false, 0, 0},
        {"press and release beside", false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        flaps = 0;
        PointerInput::Press(c.pressOnButton ? ButtonCenter() : beside);
        PointerInput::Release(c.releaseOnButton ? ButtonCenter() : beside);
        engine->Step();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(flaps, c.flaps);
        EXPECT_FALSE(InputSystem::IsPressed(InputControlPaths::kSpace));
        engine->Step();  // past the button's click wait: it has none here
    }
}

TEST_F(EventSystemTest, QueuedPointerEventsCarryTheirOwnPositions) {
    InputSystem::QueuePointerPress(ButtonCenter());
    InputSystem::QueuePointerMove(Vector2{50, 50});
    InputSystem::QueuePointerRelease(ButtonCenter());
    engine->Step();
    EXPECT_EQ(clicks, 1) << "the move between them does not displace the release";
    EXPECT_EQ(InputSystem::pointerPosition(), ButtonCenter());
}

TEST_F(EventSystemTest, TheEdgesOfTheButtonBelongToItOnTheLowerLeftSideOnly) {
    const Rect r = RectTransform::ScreenRectOf(*buttonObject);
    struct Case {
        Vector2 point;
        int clicks;
    };
    const Case cases[] = {{{r.xMin(), r.yMin()}, 1},
                          {{r.xMin() - 1, r.center().y}, 0},
                          {{r.xMax() - 1, r.yMax() - 1}, 1},
                          {{r.xMax(), r.center().y}, 0},
                          {{r.center().x, r.yMax()}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tap at " << c.point.x << ", " << c.point.y);
        clicks = 0;
        TapAt(c.point);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(EventSystemTest, AHigherCanvasOverTheButtonTakesThePress) {
    GameObject& overlay = MakeCanvas("Overlay", 10);
    MakeImage("Blocker", overlay.transform(), RectTransformDef::Stretch());
    TapCenterOf(*buttonObject);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(flaps, 0) << "the blocker is UI too";
    EXPECT_EQ(EventSystem::Current().RaycastTopmost(ButtonCenter())->name(), "Blocker");
}

TEST_F(EventSystemTest, ALowerCanvasUnderTheButtonDoesNot) {
    GameObject& under = MakeCanvas("Under", -10);
    MakeImage("Background", under.transform(), RectTransformDef::Stretch());
    TapCenterOf(*buttonObject);
    EXPECT_EQ(clicks, 1);
    std::vector<std::string> order;
    for (const RaycastResult& hit : EventSystem::Current().RaycastAll(ButtonCenter()))
        order.push_back(hit.gameObject->name());
    EXPECT_THAT(order, ElementsAre("Play", "Background"));
}

TEST_F(EventSystemTest, WithinACanvasTheLaterSiblingIsOnTop) {
    GameObject& cover = MakeImage("Cover", canvas->transform(), RectTransformDef::Stretch());
    TapCenterOf(*buttonObject);
    EXPECT_EQ(clicks, 0);
    cover.transform().SetAsFirstSibling();
    TapCenterOf(*buttonObject);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ATextOnTheButtonLetsThePressThroughUnlessItIsARaycastTarget) {
    GameObject& label = MakeRect("Label", buttonObject->transform(), RectTransformDef::Stretch());
    Text& text = label.AddComponent<Text>(TextDef{.text = "Play"});
    TapCenterOf(*buttonObject);
    EXPECT_EQ(clicks, 1) << "texts are not raycast targets by default";
    text.SetRaycastTarget(true);
    TapCenterOf(*buttonObject);
    EXPECT_EQ(clicks, 2) << "a hit on the label bubbles up to the button above it";
}

TEST_F(EventSystemTest, WhatSwitchesTheButtonsInputOff) {
    struct Case {
        const char* what;
        std::function<void()> apply;
        std::function<void()> undo;
        int flapsWhileOff;
    };
    auto& group = buttonObject->AddComponent<CanvasGroup>();
    auto* raycaster = canvas->GetComponent<GraphicRaycaster>();
    auto* canvasComponent = canvas->GetComponent<Canvas>();
    const Case cases[] = {
        {"button not interactable", [&] { button->SetInteractable(false); },
         [&] { button->SetInteractable(true); }, 0},
        {"group not interactable", [&] { group.SetInteractable(false); },
         [&] { group.SetInteractable(true); }, 0},
        {"group lets raycasts through", [&] { group.SetBlocksRaycasts(false); },
         [&] { group.SetBlocksRaycasts(true); }, 1},
        {"raycaster off", [&] { raycaster->SetEnabled(false); },
         [&] { raycaster->SetEnabled(true); }, 1},
        {"canvas off", [&] { canvasComponent->SetEnabled(false); },
         [&] { canvasComponent->SetEnabled(true); }, 1},
        {"button object inactive", [&] { buttonObject->SetActive(false); },
         [&] { buttonObject->SetActive(true); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        flaps = 0;
        c.apply();
        TapAt(ButtonCenter());
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(flaps, c.flapsWhileOff);
        c.undo();
        TapAt(ButtonCenter());
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(EventSystemTest, ATouchSurfacePassesItsPressesToTheGameplay) {
    GameObject& surfaceCanvas = MakeCanvas("GameplayInput", -5);
    GameObject& surface =
        MakeImage("TouchSurface", surfaceCanvas.transform(), RectTransformDef::Stretch());
    surface.AddComponent<TouchSurface>();
    EventSystem::Current().SetUnhandledPressesReachGameplay(false);

    TapAt({50, 50});
    EXPECT_EQ(flaps, 1) << "the surface sends its press on";
    TapCenterOf(*buttonObject);
    EXPECT_EQ(flaps, 1) << "the button above the surface keeps its press";
    EXPECT_EQ(clicks, 1);

    surface.SetActive(false);
    TapAt({50, 50});
    EXPECT_EQ(flaps, 1) << "with the surface gone, a press on nothing goes nowhere";
}

TEST_F(EventSystemTest, AHeldPressOnTheUIReleasesNoFlapEvenIfTheUIChangesMeanwhile) {
    PointerInput::Press(ButtonCenter());
    engine->Step();
    buttonObject->SetActive(false);
    PointerInput::Release(ButtonCenter());
    engine->Step();
    EXPECT_EQ(flaps, 0);
    EXPECT_FALSE(InputSystem::IsPressed(InputControlPaths::kSpace));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AClickListenerMayDestroyTheButton) {
    const Vector2 center = ButtonCenter();
    button->onClick.Subscribe([this] { DestroyImmediate(*buttonObject); });
    TapAt(center);
    EXPECT_EQ(clicks, 1);
    TapAt(center);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(flaps, 1) << "nothing is left under the pointer";
}

TEST_F(EventSystemTest, APressSelectsTheButtonAndAPressElsewhereDeselectsIt) {
    TapCenterOf(*buttonObject);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(EventSystem::Current().currentSelectedGameObject(), buttonObject);
    TapAt({50, 50});
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(EventSystem::Current().currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, TheRouteCanBeChangedWithoutLosingTheUIFilter) {
    EventSystem::Current().SetPointerPressRoute("<Keyboard>/enter");
    TapAt({50, 50});
    EXPECT_EQ(flaps, 0);
    EXPECT_TRUE(InputSystem::WasPressedThisFrame(InputControlPaths::kEnter));
    TapCenterOf(*buttonObject);
    EXPECT_FALSE(InputSystem::WasPressedThisFrame(InputControlPaths::kEnter));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

/// Journals pointer enter and exit on the object it sits on.
class HoverJournal : public Component, public IPointerEnterHandler, public IPointerExitHandler {
  public:
    void OnPointerEnter(const PointerEventData&) override { journal->push_back("enter " + name()); }
    void OnPointerExit(const PointerEventData&) override { journal->push_back("exit " + name()); }
    std::string name() const { return gameObject().name(); }
    std::vector<std::string>* journal = nullptr;
};

class HoverTest : public EventSystemTest {
  protected:
    HoverTest() {
        other = &MakeImage("Other", canvas->transform(),
                           RectTransformDef::Point({0.5f, 0.2f}, {300, 150}));
        for (GameObject* object : {buttonObject, other})
            object->AddComponent<HoverJournal>().journal = &journal;
        engine->Step();
    }
    void MoveTo(std::optional<Vector2> position) {
        InputSystem::QueuePointerMove(position);
        engine->Step();
    }
    Vector2 OtherCenter() const { return *PointerInput::ScreenCenterOf(*other); }

    GameObject* other = nullptr;
    std::vector<std::string> journal;
};

TEST_F(HoverTest, MovingThePointerEntersAndExitsTheObjectsUnderIt) {
    MoveTo(ButtonCenter());
    MoveTo(ButtonCenter() + Vector2{5, 5});
    MoveTo(OtherCenter());
    MoveTo(Vector2{5, 5});
    MoveTo(OtherCenter());
    MoveTo(std::nullopt);
    EXPECT_THAT(journal, ElementsAre("enter Play", "exit Play", "enter Other", "exit Other",
                                     "enter Other", "exit Other"));
    EXPECT_EQ(EventSystem::Current().hoveredObject(), nullptr);
}

TEST_F(HoverTest, WhatAppearsOrGoesUnderAStillPointerCountsAsEnterAndExit) {
    MoveTo(OtherCenter());
    GameObject& cover = MakeImage("Cover", canvas->transform(), RectTransformDef::Stretch());
    cover.AddComponent<HoverJournal>().journal = &journal;
    engine->Step();
    cover.SetActive(false);
    engine->Step();
    EXPECT_THAT(journal, ElementsAre("enter Other", "exit Other", "enter Cover", "enter Other"))
        << "an inactive cover gets no exit; its selectables reset themselves when disabled";
}

TEST_F(HoverTest, AButtonShowsHoveredPressedAndDisabledStates) {
    struct Step {
        const char* what;
        std::function<void()> act;
        SelectionState state;
    };
    const Step steps[] = {
        {"pointer elsewhere",
         [&] {
             MoveTo(Vector2{5, 5});
         },
         SelectionState::Normal},
        {"pointer over it", [&] { MoveTo(ButtonCenter()); }, SelectionState::Highlighted},
        {"pressed",
         [&] {
             InputSystem::QueuePointerPress(ButtonCenter());
             engine->Step();
         },
         SelectionState::Pressed},
        {"released over it",
         [&] {
             InputSystem::QueuePointerRelease(ButtonCenter());
             engine->Step();
         },
         SelectionState::Highlighted},
        {"disabled under the pointer", [&] { button->SetInteractable(false); },
         SelectionState::Disabled},
        {"disabled and pressed",
         [&] {
             InputSystem::QueuePointerPress(ButtonCenter());
             engine->Step();
         },
         SelectionState::Disabled},
        {"enabled again, still held", [&] { button->SetInteractable(true); },
         SelectionState::Highlighted},
        {"pointer gone",
         [&] {
             InputSystem::QueuePointerRelease(ButtonCenter());
             MoveTo(std::nullopt);
         },
         SelectionState::Selected},
        {"a tap elsewhere",
         [&] {
             TapAt({5, 5});
         },
         SelectionState::Normal},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(button->currentSelectionState(), step.state);
    }
}

TEST_F(HoverTest, ATapFromCodeLeavesNothingHovered) {
    TapCenterOf(*buttonObject);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(journal.empty()) << "a finger does not hover";
    EXPECT_FALSE(button->isHovered());
    EXPECT_FALSE(InputSystem::IsPointerOnScreen());
}

TEST_F(HoverTest, TheMouseLeavingTheWindowExits) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<Sint32>(ButtonCenter().x);
    motion.motion.y = static_cast<Sint32>(Screen::height() - ButtonCenter().y);
    ASSERT_TRUE(InputSystem::FeedSdlEvent(motion));
    engine->Step();
    EXPECT_TRUE(button->isHovered());
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    ASSERT_TRUE(InputSystem::FeedSdlEvent(leave));
    engine->Step();
    EXPECT_FALSE(button->isHovered());
    EXPECT_THAT(journal, ElementsAre("enter Play", "exit Play"));
}

}  // namespace
}  // namespace engine::test
