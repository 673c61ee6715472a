// The popup manager: cached popups reused, others copied on every show, missing definitions,
// the two close behaviours, the close button and the order popups were shown in.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "scenes/ui/UIBuild.h"
#include "tests/ui/UIFixture.h"
#include "ui/popups/UIPopupManager.h"

namespace tovrin::test {
namespace {

/// A popup whose close button hides it, counting the clicks.
class ClosingPopup : public UIPopupController {
  public:
    int closeClicks = 0;

  protected:
    void OnCloseButtonClicked(UIButton& /*button*/) override {
        ++closeClicks;
        Hide();
    }
};

engine::Template PopupTemplate(const std::string& name, UIPopupCloseBehavior behavior) {
    return engine::Template(
        name, [name, behavior](const engine::TemplateContext& at) -> engine::GameObject& {
            engine::GameObject& root = at.CreateRoot(name);
            root.AddComponent<engine::RectTransform>(engine::RectTransformDef::Stretch());
            auto& canvas =
                root.AddComponent<engine::Canvas>(engine::CanvasDef{.sortingOrder = 500});
            root.AddComponent<engine::GraphicRaycaster>();
            auto& popup = root.AddComponent<ClosingPopup>();
            popup.TargetCanvas_ = UICanvasTarget::Self;
            popup.CloseBehavior_ = behavior;
            popup.MainCanvas_ = &canvas;
            popup.TitleText_ = &uibuild::Label(
                "Title", root.transform(),
                engine::RectTransformDef::Point({0.5f, 0.8f}, {600, 100}), "LABEL_" + name, "", 48);
            popup.CloseButton_ =
                &uibuild::Button("Close", root.transform(),
                                 engine::RectTransformDef::Point({0.5f, 0.5f}, {300, 120}),
                                 "BUTTON_CLOSE_" + name, "", "x");
            popup.CollectElements();
            return root;
        });
}

class PopupManagerTest : public UIFixture {
  protected:
    PopupManagerTest() {
        BuildRoot();
        auto database = std::make_shared<AssetDatabase>();
        database->Add(UIPopupAssetDefinition::Make(
            "Cached", PopupTemplate("Cached", UIPopupCloseBehavior::DisableGameObject)));
        database->Add(UIPopupAssetDefinition::Make(
            "Toast", PopupTemplate("Toast", UIPopupCloseBehavior::DisableGameObject),
            /*isCached=*/false));
        database->Add(UIPopupAssetDefinition::Make(
            "CanvasOnly", PopupTemplate("CanvasOnly", UIPopupCloseBehavior::DisableCanvas)));
        engine::GameObject& object = engine::GameObject::Create("Popups");
        auto& assets = object.AddComponent<AssetManager>();
        assets.Database_ = database;
        manager_ = &object.AddComponent<UIPopupManager>();
        Step();
    }

    UIPopupController* Show(const std::string& name) {
        UIPopupController* shown = nullptr;
        bool called = false;
        manager_->ShowPopup(name, [&](UIPopupController* popup) {
            called = true;
            shown = popup;
        });
        EXPECT_TRUE(called) << name << ": the callback runs";
        return shown;
    }

    UIPopupManager* manager_ = nullptr;
};

TEST_F(PopupManagerTest, ACachedPopupShownTwiceIsTheSameObject) {
    UIPopupController* first = Show("Cached");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->PopupName(), "Cached");
    EXPECT_TRUE(first->IsShown());
    EXPECT_TRUE(manager_->PopupMap().ContainsKey("Cached"));
    manager_->HidePopup(*first);
    EXPECT_FALSE(first->IsShown());
    EXPECT_FALSE(first->gameObject().activeSelf());

    UIPopupController* second = Show("Cached");
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->IsShown());
    EXPECT_EQ(engine::FindObjectsOfType<ClosingPopup>(true).size(), 1u);
}

TEST_F(PopupManagerTest, APopupThatIsNotCachedIsCopiedOnEveryShow) {
    UIPopupController* first = Show("Toast");
    UIPopupController* second = Show("Toast");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(manager_->PopupMap().ContainsKey("Toast"));
    EXPECT_EQ(engine::FindObjectsOfType<ClosingPopup>(true).size(), 2u);
}

TEST_F(PopupManagerTest, APopupWithoutDefinitionCallsBackWithNothing) {
    EXPECT_EQ(Show("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("No popup definition Nowhere"));
    EXPECT_EQ(manager_->TopShownPopup(), nullptr);
}

TEST_F(PopupManagerTest, DisableCanvasHidesOnlyTheCanvas) {
    UIPopupController* popup = Show("CanvasOnly");
    ASSERT_NE(popup, nullptr);
    manager_->HidePopup(*popup);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "its object stays active";
    EXPECT_FALSE(popup->MainCanvas_->enabled());
    EXPECT_FALSE(popup->IsShown());
    popup->Show();
    EXPECT_TRUE(popup->MainCanvas_->enabled());
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(PopupManagerTest, TheCloseButtonReachesTheSubclassAndTheTitleIsSet) {
    auto* popup = dynamic_cast<ClosingPopup*>(Show("Cached"));
    ASSERT_NE(popup, nullptr);
    popup->SetTitle("Hello");
    EXPECT_EQ(popup->TitleText_->Text(), "Hello");
    StepSeconds(0.4f);  // the button's click wait
    Press("BUTTON_CLOSE_Cached");
    EXPECT_EQ(popup->closeClicks, 1);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(PopupManagerTest, TheTopPopupIsTheOneShownLastThatIsStillUp) {
    UIPopupController* cached = Show("Cached");
    UIPopupController* canvasOnly = Show("CanvasOnly");
    EXPECT_EQ(manager_->TopShownPopup(), canvasOnly);
    canvasOnly->Hide();
    EXPECT_EQ(manager_->TopShownPopup(), cached);
    Show("CanvasOnly");
    EXPECT_EQ(manager_->TopShownPopup(), canvasOnly);
    Show("Cached");
    EXPECT_EQ(manager_->TopShownPopup(), cached) << "showing again brings it to the top";
    engine::DestroyImmediate(cached->gameObject());
    EXPECT_EQ(manager_->TopShownPopup(), canvasOnly);
    EXPECT_FALSE(manager_->PopupMap().ContainsKey("Cached")) << "a destroyed popup is gone";
}

}  // namespace
}  // namespace tovrin::test
