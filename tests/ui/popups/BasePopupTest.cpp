// Accept / cancel prompts made from their own template: the copy goes under the subclass's
// parent, each answer runs its callback and then the copy is gone.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "ui/popups/BasePopup.h"

namespace tovrin::test {
namespace {

engine::Transform* g_parent = nullptr;

class Prompt : public BasePopup {
  protected:
    engine::Transform* GetParentTransform() override { return g_parent; }
};

engine::Template PromptTemplate() {
    return engine::Template("Prompt", [](const engine::TemplateContext& at) -> engine::GameObject& {
        engine::GameObject& root = at.CreateRoot(engine::GameObjectDef{
            .name = "Prompt", .localPosition = {5, 6, 0}, .localRotation = 30});
        root.AddComponent<Prompt>().Template_ = PromptTemplate();
        return root;
    });
}

class BasePopupTest : public ::testing::Test {
  protected:
    BasePopupTest() {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        engine_ = std::make_unique<engine::Engine>(settings);
        engine::GameObject& parent = engine::GameObject::Create(
            engine::GameObjectDef{.name = "Parent", .localPosition = {100, 200, 0}});
        g_parent = &parent.transform();
        original_ = engine::Instantiate(PromptTemplate()).GetComponent<Prompt>();
    }
    ~BasePopupTest() override {
        engine_.reset();
        g_parent = nullptr;
    }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;
    Prompt* original_ = nullptr;
};

TEST_F(BasePopupTest, ACopyGoesUnderTheParentAtItsOrigin) {
    BasePopup* copy = original_->CreatePopup();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original_);
    EXPECT_EQ(copy->transform().parent(), g_parent);
    EXPECT_EQ(copy->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(copy->transform().localRotation(), 0.0f);
}

TEST_F(BasePopupTest, EachAnswerRunsItsCallbackAndDestroysTheCopy) {
    struct Row {
        const char* name;
        void (BasePopup::*answer)();
    };
    const std::vector<Row> rows = {{"accept", &BasePopup::OnClickAccept},
                                   {"cancel", &BasePopup::OnClickCancel},
                                   {"close", &BasePopup::OnClickClose}};
    for (const Row& row : rows) {
        std::vector<std::string> ran;
        BasePopup* copy = original_->CreatePopup();
        ASSERT_NE(copy, nullptr);
        copy->InitAction([&] { ran.push_back("accept"); }, [&] { ran.push_back("cancel"); },
                         [&] { ran.push_back("close"); });
        engine::Ref<engine::GameObject> object = &copy->gameObject();
        (copy->*row.answer)();
        EXPECT_EQ(ran, (std::vector<std::string>{row.name})) << row.name;
        EXPECT_FALSE(object->activeSelf()) << row.name << ": hidden at once";
        engine_->Step();
        EXPECT_FALSE(object) << row.name << ": destroyed by the end of the frame";
    }
}

TEST_F(BasePopupTest, AnAnswerWithoutCallbackStillClosesThePopup) {
    BasePopup* copy = original_->CreatePopup();
    engine::Ref<engine::GameObject> object = &copy->gameObject();
    copy->OnClickAccept();
    engine_->Step();
    EXPECT_FALSE(object);
}

TEST_F(BasePopupTest, APopupWithoutTemplateMakesNoCopy) {
    original_->Template_ = engine::Template();
    EXPECT_EQ(original_->CreatePopup(), nullptr);
}

}  // namespace
}  // namespace tovrin::test
