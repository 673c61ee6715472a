#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/ui/UIBuild.h"
#include "tests/ui/UIFixture.h"
#include "ui/core/UIAutomation.h"
#include "ui/core/UIButton.h"
#include "ui/core/UICloseButtonHandler.h"
#include "ui/core/UIController.h"
#include "ui/core/UIInputField.h"
#include "ui/core/UIShift.h"
#include "ui/core/UISlider.h"
#include "ui/core/UIToggle.h"

namespace tovrin::test {
namespace {

using engine::RectTransformDef;
using ::testing::ElementsAre;

/// Counts how often its state is applied.
class CountingElement : public UIElementBase {
  public:
    int applied = 0;

  protected:
    void SetInteractableImpl(bool) override { ++applied; }
};

/// A root with a controller on the master canvas; elements are made under it.
class UIElementsTest : public UIFixture {
  protected:
    UIElementsTest() {
        BuildRoot();
        engine::ActivationBatch batch;
        screen = &uibuild::UnitRoot("Screen");
        controller = &screen->AddComponent<UIController>();
    }

    UIButton& MakeButton(const std::string& tag, engine::Vector2 anchor) {
        UIButton& button =
            uibuild::Button(tag.c_str(), screen->transform(),
                            RectTransformDef::Point(anchor, {300, 150}), tag, "", tag);
        button.AddClicked(
            UIButton::ClickedCallback([this](UIButton& b) { clicks.push_back(b.Tag()); }));
        return button;
    }

    engine::GameObject* screen = nullptr;
    UIController* controller = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UIElementsTest, AButtonTakesNoClickInItsFirstWaitAndOneClickPerWaitAfterwards) {
    MakeButton("PLAY", {0.5f, 0.5f});
    Step();  // its first frame: the wait starts
    struct Step {
        float after;
        int clicks;
    };
    const Step steps[] = {{0.1f, 0}, {0.25f, 1}, {0.1f, 1}, {0.1f, 1}, {0.15f, 2}};
    float elapsed = 0.0f;
    for (const Step& s : steps) {
        StepSeconds(s.after);
        elapsed += s.after;
        SCOPED_TRACE(::testing::Message() << "tap about " << elapsed << " s after the first frame");
        Press("PLAY");
        EXPECT_EQ(clicks.size(), static_cast<std::size_t>(s.clicks));
    }
}

TEST_F(UIElementsTest, AButtonWhoseScreenWasHiddenRightAfterAClickIsClickableWhenItReturns) {
    MakeButton("PLAY", {0.5f, 0.5f});
    StepSeconds(0.5f);
    Press("PLAY");
    controller->Dismiss();
    StepSeconds(0.5f);
    controller->Show();
    Step();
    EXPECT_TRUE(UIAutomation::CanPress("PLAY"));
    Press("PLAY");
    EXPECT_THAT(clicks, ElementsAre("PLAY", "PLAY"));
}

TEST_F(UIElementsTest, ANonInteractableButtonSwallowsTheTapWithoutAClick) {
    UIButton& button = MakeButton("PLAY", {0.5f, 0.5f});
    StepSeconds(0.5f);
    button.SetInteractable(false);
    EXPECT_FALSE(button.Button()->interactable());
    EXPECT_FALSE(UIAutomation::CanPress("PLAY"));
    Press("PLAY");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UIElementsTest, SettingTheInteractableStateToItsValueDoesNotApplyIt) {
    auto& element = screen->AddComponent<CountingElement>();
    Step();
    EXPECT_EQ(element.applied, 1) << "applied on the first frame";
    element.SetInteractable(true);
    EXPECT_EQ(element.applied, 1);
    element.SetInteractable(false);
    element.SetInteractable(false);
    EXPECT_EQ(element.applied, 2);
}

TEST_F(UIElementsTest, GetElementFindsTheFirstElementWithTheTagIfItIsOfTheType) {
    UIButton& first = MakeButton("SHARED", {0.3f, 0.5f});
    MakeButton("SHARED", {0.7f, 0.5f});
    uibuild::Label("Label", screen->transform(), RectTransformDef::Stretch(), "TITLE", "Hi");
    EXPECT_EQ(controller->GetElement<UIButton>("SHARED"), nullptr) << "no elements collected yet";
    controller->CollectElements();
    EXPECT_EQ(controller->GetElement<UIButton>("SHARED"), &first);
    EXPECT_EQ(controller->GetElement<UIButton>("TITLE"), nullptr) << "not a button";
    EXPECT_NE(controller->GetElement<UILabel>("TITLE"), nullptr);
    EXPECT_EQ(controller->GetElement<UILabel>("MISSING"), nullptr);
}

TEST_F(UIElementsTest, ALabelWorksThroughTheTextOfItsType) {
    engine::GameObject& plain =
        uibuild::Rect("Plain", screen->transform(), RectTransformDef::Stretch());
    auto& plainText = plain.AddComponent<engine::Text>();
    auto& plainLabel = plain.AddComponent<UILabel>();
    engine::GameObject& mesh =
        uibuild::Rect("Mesh", screen->transform(), RectTransformDef::Stretch());
    auto& meshText = mesh.AddComponent<engine::MeshText>();
    auto& meshLabel = mesh.AddComponent<UILabel>();
    meshLabel.LabelType_ = UILabelType::MeshText;
    auto& wrongLabel = mesh.AddComponent<UILabel>();  // a plain label over a mesh text: no text

    for (UILabel* label : {&plainLabel, &meshLabel, &wrongLabel}) {
        label->SetText("12");
        label->SetColor(engine::Color::red());
        label->SetAlignment(UILabelAlignment::LowerRight);
    }
    EXPECT_EQ(plainText.text(), "12");
    EXPECT_EQ(meshText.text(), "12");
    EXPECT_EQ(meshText.color(), engine::Color::red());
    EXPECT_EQ(meshText.alignment(), engine::TextAnchor::LowerRight);
    EXPECT_EQ(wrongLabel.Text(), "");

    meshLabel.SetInteractable(false);
    EXPECT_FALSE(meshText.raycastTarget());
    meshLabel.SetEnabled(false);
    EXPECT_FALSE(meshText.enabled());
}

TEST_F(UIElementsTest, AProgressBarWritesProgressAndMaximumIntoItsLabel) {
    engine::GameObject& bar =
        uibuild::Rect("Bar", screen->transform(), RectTransformDef::Stretch());
    bar.AddComponent<engine::Slider>(engine::SliderDef{.interactable = false});
    auto& progress = bar.AddComponent<UIProgressBar>();
    progress.ProgressLabel_ =
        &uibuild::Label("Text", bar.transform(), RectTransformDef::Stretch(), "", "");
    struct Case {
        float max;
        float progress;
        const char* text;
    };
    const Case cases[] = {{10, 3, "3/10"}, {10, 2.5f, "2.5/10"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        progress.SetMaxValue(c.max);
        progress.SetProgress(c.progress);
        EXPECT_EQ(progress.ProgressLabel_->Text(), c.text);
    }
    progress.ProgressLabelFormat_ = "{0} of {1}";
    progress.SetProgress(std::int32_t{1});
    EXPECT_EQ(progress.ProgressLabel_->Text(), "1 of 10");
}

TEST_F(UIElementsTest, AToggleReportsRealChangesOnly) {
    engine::GameObject& object = uibuild::Rect("Music", screen->transform(),
                                               RectTransformDef::Point({0.5f, 0.5f}, {200, 100}));
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Toggle>();
    auto& toggle = object.AddComponent<UIToggle>();
    toggle.Tag_ = "TOGGLE_MUSIC";
    std::vector<bool> changes;
    toggle.AddValueChanged(
        UIToggle::ValueChangedCallback([&changes](UIToggle&, bool on) { changes.push_back(on); }));
    Step();
    toggle.SetOn(false);
    toggle.SetOn(true);
    toggle.SetOn(true);
    Press("TOGGLE_MUSIC");
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(UIElementsTest, AnInputFieldReportsTheEditWhenItEnds) {
    engine::GameObject& object = uibuild::Rect("Name", screen->transform(),
                                               RectTransformDef::Point({0.5f, 0.5f}, {600, 120}));
    object.AddComponent<engine::Image>();
    auto& field = object.AddComponent<engine::InputField>();
    engine::GameObject& hint =
        uibuild::Rect("Hint", object.transform(), RectTransformDef::Stretch());
    field.SetPlaceholder(&hint.AddComponent<engine::Text>());
    auto& element = object.AddComponent<UIInputField>();
    element.Tag_ = "INPUT_NAME";
    std::vector<std::string> ended;
    element.AddEditEnded(UIInputField::TextCallback(
        [&ended](UIInputField&, const std::string& text) { ended.push_back(text); }));
    element.SetPlaceholderText("Your name");
    EXPECT_EQ(hint.GetComponent<engine::Text>()->text(), "Your name");

    Press("INPUT_NAME");
    engine::EventSystem::Current().FeedText("Kai");
    engine::InputSystem::QueuePress(engine::InputControlPaths::kEnter);
    engine::InputSystem::QueueRelease(engine::InputControlPaths::kEnter);
    Step();
    EXPECT_THAT(ended, ElementsAre("Kai"));
    EXPECT_EQ(element.Text(), "Kai");
}

TEST_F(UIElementsTest, AButtonIsTintedWhileHoveredAndPressedAndKeepsItsDisabledLook) {
    engine::SpriteLibrary::Global().Register(
        {.id = "test/button", .width = 4, .height = 4, .paint = [](engine::PixelBuffer&) {}});
    engine::SpriteLibrary::Global().Register(
        {.id = "test/button-off", .width = 4, .height = 4, .paint = [](engine::PixelBuffer&) {}});
    UIButton& button = MakeButton("PLAY", {0.5f, 0.5f});
    auto& sprites = button.gameObject().AddComponent<UIButtonSpriteStateHandler>();
    sprites.DefaultSprite_ = "test/button";
    sprites.DisabledSprite_ = "test/button-off";
    engine::Button& widget = *button.Button();
    auto* image = button.GetComponent<engine::Image>();
    const engine::Vector2 center = *UIAutomation::ScreenPointOf("PLAY");
    const engine::SelectableColors tints = widget.colors();
    auto move = [this](std::optional<engine::Vector2> at) {
        engine::InputSystem::QueuePointerMove(at);
        Step();
    };
    struct Row {
        const char* what;
        std::function<void()> act;
        engine::Color tint;
        const char* sprite;
    };
    const Row rows[] = {
        {"pointer away",
         [&] {
             move(engine::Vector2{5, 5});
         },
         tints.normal, "test/button"},
        {"pointer over it", [&] { move(center); }, tints.highlighted, "test/button"},
        {"held down",
         [&] {
             engine::InputSystem::QueuePointerPress(center);
             Step();
         },
         tints.pressed, "test/button"},
        {"let go over it",
         [&] {
             engine::InputSystem::QueuePointerRelease(center);
             Step();
         },
         tints.highlighted, "test/button"},
        {"disabled under the pointer", [&] { button.SetInteractable(false); }, tints.disabled,
         "test/button-off"},
        {"disabled, pointer moves over it",
         [&] {
             move(center + engine::Vector2{3, 3});
         },
         tints.disabled, "test/button-off"},
        {"enabled again", [&] { button.SetInteractable(true); }, tints.highlighted, "test/button"},
        {"pointer leaves the window", [&] { move(std::nullopt); }, tints.selected, "test/button"},
    };
    Step();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.act();
        EXPECT_EQ(widget.stateTint(), row.tint);
        EXPECT_EQ(image->sprite(), row.sprite);
    }
    EXPECT_NE(tints.highlighted, tints.normal);
    EXPECT_NE(tints.pressed, tints.highlighted);
}

TEST_F(UIElementsTest, TheKeyboardTypesAPlayerNameAndAClickElsewhereEndsTheEdit) {
    engine::GameObject& object = uibuild::Rect("Name", screen->transform(),
                                               RectTransformDef::Point({0.5f, 0.7f}, {600, 120}));
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::InputField>();
    auto& element = object.AddComponent<UIInputField>();
    element.Tag_ = "INPUT_NAME";
    std::vector<std::string> ended;
    element.AddEditEnded(UIInputField::TextCallback(
        [&ended](UIInputField&, const std::string& text) { ended.push_back(text); }));
    Step();
    Press("INPUT_NAME");
    for (const char* typed : {"K", "a", "i"}) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        SDL_strlcpy(text.text.text, typed, sizeof text.text.text);
        ASSERT_TRUE(engine::InputSystem::FeedSdlEvent(text));
    }
    Step();
    EXPECT_EQ(element.Text(), "Kai");
    EXPECT_TRUE(ended.empty()) << "still editing";
    engine::PointerInput::Tap({20, 20});
    Step();
    EXPECT_THAT(ended, ElementsAre("Kai"));
}

TEST_F(UIElementsTest, ACloseButtonHandlerKeepsTheFirstCallbackForTheSameButton) {
    UIButton& close = MakeButton("BUTTON_CLOSE", {0.9f, 0.9f});
    auto& handler = screen->AddComponent<UICloseButtonHandler>();
    std::vector<std::string> closed;
    handler.SetCloseButton(&close, [&closed] { closed.push_back("first"); });
    handler.SetCloseButton(&close, [&closed] { closed.push_back("second"); });
    StepSeconds(0.5f);
    Press("BUTTON_CLOSE");
    handler.TrigeerCloseButton();
    EXPECT_THAT(closed, ElementsAre("first", "first"));

    UIButton& other = MakeButton("OTHER", {0.1f, 0.1f});
    handler.SetCloseButton(&other, [&closed] { closed.push_back("other"); });
    StepSeconds(0.5f);
    Press("BUTTON_CLOSE");
    Press("OTHER");
    EXPECT_THAT(closed, ElementsAre("first", "first", "other")) << "the old button is let go";
}

TEST_F(UIElementsTest, ASecondMasterCanvasIsAnError) {
    engine::GameObject& object = engine::GameObject::Create("SecondMaster");
    object.SetActive(false);
    object.AddComponent<engine::Canvas>();
    object.AddComponent<UICanvas>().IsMasterCanvas_ = true;
    object.SetActive(true);
    EXPECT_TRUE(engineLog.Contains("There should only be one MasterCanvas."));
    EXPECT_EQ(UICanvas::MasterCanvas(), root.MasterCanvas.Get());
}

TEST_F(UIElementsTest, ACanvasTurnsItsInputOnAWhileAfterItIsEnabledAndOffAtOnce) {
    engine::GameObject& master = root.MasterCanvas->gameObject();
    master.SetActive(false);
    EXPECT_FALSE(root.MasterCanvas->IsInputEnabled());
    master.SetActive(true);
    StepSeconds(0.9f);
    EXPECT_FALSE(root.MasterCanvas->IsInputEnabled());
    StepSeconds(0.2f);
    EXPECT_TRUE(root.MasterCanvas->IsInputEnabled());
}

TEST_F(UIElementsTest, ControllersPlaceThemselvesOnTheirCanvas) {
    engine::GameObject& popups = engine::GameObject::Create("PopupCanvas");
    popups.SetActive(false);
    popups.AddComponent<engine::Canvas>(engine::CanvasDef{.sortingOrder = 10});
    popups.AddComponent<UICanvas>().CanvasName_ = "Popups";
    popups.SetActive(true);
    struct Case {
        UICanvasTarget target;
        const char* canvasName;
        engine::Transform* parent;
    };
    const Case cases[] = {{UICanvasTarget::Master, "", &root.MasterCanvas->transform()},
                          {UICanvasTarget::Custom, "Popups", &popups.transform()},
                          {UICanvasTarget::Custom, "Missing", nullptr},
                          {UICanvasTarget::Self, "", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.canvasName);
        engine::GameObject& unit = engine::GameObject::Create("Unit");
        unit.SetActive(false);
        auto& placed = unit.AddComponent<UIController>();
        placed.TargetCanvas_ = c.target;
        placed.TargetCanvasName_ = c.canvasName;
        unit.SetActive(true);
        EXPECT_EQ(unit.transform().parent(), c.parent);
    }
    EXPECT_EQ(UICanvasMap::FindCanvas("Popups"), popups.GetComponent<UICanvas>());
    engine::DestroyImmediate(popups);
    EXPECT_EQ(UICanvasMap::FindCanvas("Popups"), nullptr);
}

TEST_F(UIElementsTest, TheBannerHeightIs88OnShortScreensAnd78OnTallOnes) {
    struct Case {
        int height;
        float dpi;
        float scale;
        int pixels;
    };
    const Case cases[] = {
        {1280, 320, 1, 88}, {1920, 420, 1, 78}, {1920, 420, 2, 39}, {2560, 480, 1, 78}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.height << " px at " << c.dpi << " dpi, scale " << c.scale);
        engine::Screen::SetResolution(1080, c.height);
        engine::Screen::SetDpi(c.dpi);
        EXPECT_EQ(ScreenHelper::GetAndroidBannerHeight(c.scale), c.pixels);
    }
}

TEST_F(UIElementsTest, AShiftThatConformsToNeitherAxisAnchorsThePanelToTheWholeScreen) {
    engine::GameObject& panel = uibuild::Rect(
        "Panel", screen->transform(), {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& shift = panel.AddComponent<UIShift>();
    shift.ConformsX_ = false;
    shift.ConformsY_ = false;
    shift.Refresh();
    auto* rect = panel.GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));

    shift.ShowBannerAd(true);
    EXPECT_EQ(rect->offsetMin().y, static_cast<float>(ScreenHelper::GetAndroidBannerHeight(1.0f)));
    shift.ShowBannerAd(false);
    EXPECT_EQ(rect->offsetMin().y, 0.0f);
    EXPECT_EQ(rect->offsetMax().y, 0.0f);
}

TEST_F(UIElementsTest, AnImageTakesItsPivotFromItsSprite) {
    ASSERT_TRUE(engine::SpriteLibrary::Global().Register({.id = "test/pivot",
                                                          .width = 80,
                                                          .height = 40,
                                                          .pivot = {20, 10},
                                                          .paint = [](engine::PixelBuffer&) {}}));
    UIImage& image = uibuild::Image("Icon", screen->transform(), RectTransformDef::Stretch(), "");
    image.SetPivotFromSprite();
    EXPECT_EQ(image.GetComponent<engine::RectTransform>()->pivot(), engine::Vector2(0.5f, 0.5f))
        << "no sprite, no change";
    image.SetSprite("test/pivot");
    image.SetPivotFromSprite();
    EXPECT_EQ(image.GetComponent<engine::RectTransform>()->pivot(), engine::Vector2(0.25f, 0.25f));
    engine::SpriteLibrary::Global().Remove("test/pivot");
}

}  // namespace
}  // namespace tovrin::test
