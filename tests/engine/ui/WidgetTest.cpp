#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class WidgetTest : public UITest {
  protected:
    WidgetTest() { canvas = &MakeCanvas("Canvas"); }

    /// A toggle 200 × 100 whose lower-left corner sits at (x, 0) of the canvas.
    Toggle& MakeToggle(const char* name, float x, std::vector<std::string>& journal) {
        GameObject& object =
            MakeImage(name, canvas->transform(), {{0, 0}, {0, 0}, {0, 0}, {x, 0}, {200, 100}});
        Toggle& toggle = object.AddComponent<Toggle>();
        toggle.onValueChanged.Subscribe([&journal, name](bool on) {
            journal.push_back(std::string(name) + (on ? "=on" : "=off"));
        });
        return toggle;
    }

    GameObject* canvas = nullptr;
};

TEST_F(WidgetTest, AToggleFlipsOnEachClickAndReportsEachChange) {
    std::vector<std::string> journal;
    Toggle& sound = MakeToggle("sound", 0, journal);
    TapCenterOf(sound.gameObject());
    TapCenterOf(sound.gameObject());
    EXPECT_THAT(journal, ElementsAre("sound=on", "sound=off"));

    sound.SetIsOn(false);
    sound.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(sound.isOn());
    EXPECT_THAT(journal, ElementsAre("sound=on", "sound=off")) << "no change or no notification";
}

TEST_F(WidgetTest, AToggleGroupKeepsOneToggleOn) {
    std::vector<std::string> journal;
    auto& group = canvas->AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("a", 0, journal);
    Toggle& b = MakeToggle("b", 300, journal);
    a.SetGroup(&group);
    b.SetGroup(&group);
    engine->Step();

    TapCenterOf(a.gameObject());
    TapCenterOf(b.gameObject());
    EXPECT_THAT(journal, ElementsAre("a=on", "a=off", "b=on"));
    TapCenterOf(b.gameObject());
    EXPECT_TRUE(b.isOn()) << "the group does not allow switching off";
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(&b));

    group.SetAllowSwitchOff(true);
    TapCenterOf(b.gameObject());
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetTest, AToggleLeavingItsGroupNoLongerSwitchesTheOthers) {
    std::vector<std::string> journal;
    auto& group = canvas->AddComponent<ToggleGroup>();
    Toggle& a = MakeToggle("a", 0, journal);
    Toggle& b = MakeToggle("b", 300, journal);
    a.SetGroup(&group);
    b.SetGroup(&group);
    a.SetIsOn(true);
    b.gameObject().SetActive(false);
    b.SetIsOn(true);
    EXPECT_TRUE(a.isOn()) << "an inactive toggle takes no part in its group";
    EXPECT_THAT(journal, ElementsAre("a=on", "b=on"));
}

TEST_F(WidgetTest, ASliderClampsItsValueAndNotifiesRealChangesOnly) {
    GameObject& object = MakeImage("Progress", canvas->transform(),
                                   RectTransformDef::Point({0.5f, 0.5f}, {1000, 40}));
    Slider& slider = object.AddComponent<Slider>(SliderDef{.maxValue = 10});
    std::vector<float> values;
    slider.onValueChanged.Subscribe([&values](float v) { values.push_back(v); });

    struct Step {
        const char* what;
        std::function<void()> apply;
        float value;
    };
    const Step steps[] = {
        {"within range", [&] { slider.SetValue(4); }, 4},
        {"same value", [&] { slider.SetValue(4); }, 4},
        {"above the maximum", [&] { slider.SetValue(12); }, 10},
        {"maximum lowered", [&] { slider.SetMaxValue(5); }, 5},
        {"minimum raised above it: the value stays between the two", [&] { slider.SetMinValue(8); },
         5},
        {"range restored, value kept",
         [&] {
             slider.SetMinValue(0);
             slider.SetMaxValue(10);
         },
         5},
        {"whole numbers",
         [&] {
             slider.SetValue(2.6f);
             slider.SetWholeNumbers(true);
         },
         3},
        {"without notification", [&] { slider.SetValueWithoutNotify(7); }, 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.apply();
        EXPECT_FLOAT_EQ(slider.value(), s.value);
    }
    EXPECT_THAT(values, ElementsAre(4, 10, 5, 2.6f, 3));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.7f);
}

TEST_F(WidgetTest, PressingAndDraggingASliderSetsItsValueFromThePointer) {
    GameObject& object =
        MakeImage("Volume", canvas->transform(), {{0, 0}, {0, 0}, {0, 0}, {40, 500}, {1000, 80}});
    Slider& slider = object.AddComponent<Slider>(SliderDef{.maxValue = 100});
    PointerInput::Press({290, 540});  // a quarter of the way along
    engine->Step();
    EXPECT_FLOAT_EQ(slider.value(), 25);
    // Moving the finger: SDL reports the motion, the event system drags.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 790;
    motion.motion.y = Screen::height() - 540;
    InputSystem::FeedSdlEvent(motion);
    engine->Step();
    EXPECT_FLOAT_EQ(slider.value(), 75);
    PointerInput::Release({790, 540});
    engine->Step();

    slider.SetInteractable(false);  // a progress bar
    TapAt({540, 540});
    EXPECT_FLOAT_EQ(slider.value(), 75);
}

TEST_F(WidgetTest, AnInputFieldTakesTypedTextWhileFocusedAndReportsTheEndOfTheEdit) {
    GameObject& object =
        MakeImage("Name", canvas->transform(), RectTransformDef::Point({0.5f, 0.5f}, {600, 100}));
    InputField& field = object.AddComponent<InputField>();
    GameObject& shown = MakeRect("Text", object.transform(), RectTransformDef::Stretch());
    GameObject& hint = MakeRect("Placeholder", object.transform(), RectTransformDef::Stretch());
    field.SetTextComponent(&shown.AddComponent<Text>());
    field.SetPlaceholder(&hint.AddComponent<Text>(TextDef{.text = "Your name"}));
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe([&ended](const std::string& text) { ended.push_back(text); });

    EventSystem::Current().FeedText("ignored");
    EXPECT_EQ(field.text(), "") << "not focused yet";
    TapCenterOf(object);
    EXPECT_TRUE(field.isFocused());
    EventSystem::Current().FeedText("Ann");
    EventSystem::Current().FeedText("e");
    InputSystem::QueuePress("<Keyboard>/backspace");
    InputSystem::QueueRelease("<Keyboard>/backspace");
    engine->Step();
    EventSystem::Current().FeedText("a");
    EXPECT_EQ(field.text(), "Anna");
    EXPECT_EQ(shown.GetComponent<Text>()->text(), "Anna");
    EXPECT_FALSE(hint.GetComponent<Text>()->enabled());

    InputSystem::QueuePress(InputControlPaths::kEnter);
    InputSystem::QueueRelease(InputControlPaths::kEnter);
    engine->Step();
    EXPECT_THAT(ended, ElementsAre("Anna"));
    EXPECT_FALSE(field.isFocused());

    TapCenterOf(object);
    EventSystem::Current().FeedText("!");
    TapAt({10, 10});  // a press elsewhere ends the edit too
    EXPECT_THAT(ended, ElementsAre("Anna", "Anna!"));
}

SDL_Event TextEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = key;
    return e;
}

/// Feeds a key's press and release as SDL reports them, and the text it types (if any).
void TypeKey(SDL_Keycode key, const char* typed = nullptr) {
    InputSystem::FeedSdlEvent(KeyEvent(SDL_KEYDOWN, key));
    if (typed)
        InputSystem::FeedSdlEvent(TextEvent(typed));
    InputSystem::FeedSdlEvent(KeyEvent(SDL_KEYUP, key));
}

TEST_F(WidgetTest, TheKeyboardTypesIntoTheFocusedFieldThroughTheInputSystem) {
    InputActionAsset controls;
    InputAction& flap =
        controls.AddActionMap("PlayerControls")
            .AddAction("Flap", InputActionType::Button, {std::string(InputControlPaths::kSpace)});
    int flaps = 0;
    flap.started.Subscribe([&flaps](const InputActionCallbackContext&) { ++flaps; });
    controls.Enable();
    GameObject& object =
        MakeImage("Name", canvas->transform(), RectTransformDef::Point({0.5f, 0.5f}, {600, 100}));
    InputField& field = object.AddComponent<InputField>();
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe([&ended](const std::string& text) { ended.push_back(text); });

    TypeKey(SDLK_x, "x");
    TypeKey(SDLK_SPACE, " ");
    engine->Step();
    EXPECT_EQ(field.text(), "") << "no field has the focus";
    EXPECT_EQ(flaps, 1) << "without a focused field the space key flaps";

    TapCenterOf(object);
    ASSERT_TRUE(field.isFocused());
    EXPECT_TRUE(InputSystem::IsTextCaptured());
    InputSystem::StartRecording();
    for (const auto& [key, typed] : std::vector<std::pair<SDL_Keycode, const char*>>{
             {SDLK_a, "A"}, {SDLK_n, "n"}, {SDLK_SPACE, " "}, {SDLK_e, "\xC3\xA9"}, {SDLK_x, "x"}})
        TypeKey(key, typed);
    TypeKey(SDLK_BACKSPACE);
    engine->Step();
    EXPECT_EQ(field.text(), "An \xC3\xA9") << "typed in order; backspace took the x";
    EXPECT_EQ(flaps, 1) << "the space typed into the field did not flap";
    for (const InputEventRecord& event : InputSystem::recording())
        EXPECT_NE(event.control, InputControlPaths::kSpace)
            << "the typed space's release is not a key event either (frame " << event.frame << ")";
    EXPECT_TRUE(ended.empty());

    // Held down, backspace repeats: two repeats after the press take three characters.
    InputSystem::FeedSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    for (int i = 0; i < 2; ++i) {
        SDL_Event repeat = KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE);
        repeat.key.repeat = 1;
        InputSystem::FeedSdlEvent(repeat);
    }
    InputSystem::FeedSdlEvent(KeyEvent(SDL_KEYUP, SDLK_BACKSPACE));
    engine->Step();
    EXPECT_EQ(field.text(), "A");
    TypeKey(SDLK_n, "n");
    TypeKey(SDLK_SPACE, " ");
    TypeKey(SDLK_e, "\xC3\xA9");
    engine->Step();

    TypeKey(SDLK_RETURN);
    engine->Step();
    EXPECT_EQ(ended, std::vector<std::string>{"An \xC3\xA9"});
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(InputSystem::IsTextCaptured());
    TypeKey(SDLK_SPACE, " ");
    engine->Step();
    EXPECT_EQ(flaps, 2) << "the edit is over: space flaps again";
    EXPECT_EQ(field.text(), "An \xC3\xA9");
}

TEST_F(WidgetTest, AnInputFieldCutsTextAtTheCharacterLimitWithoutSplittingACharacter) {
    GameObject& object = MakeImage("Name", canvas->transform(), RectTransformDef::Stretch());
    InputField& field = object.AddComponent<InputField>();
    field.SetCharacterLimit(4);
    field.SetText("Jo\xC3\xABlle");  // "Joëlle"
    EXPECT_EQ(field.text(), "Jo\xC3\xABl");
    field.ActivateInputField();
    field.Backspace();
    field.Backspace();
    EXPECT_EQ(field.text(), "Jo");
    field.SetReadOnly(true);
    field.AppendText("hn");
    EXPECT_EQ(field.text(), "Jo");
}

}  // namespace
}  // namespace engine::test
