#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UITestSupport.h"

namespace engine {
// Found by argument-dependent lookup for the failure messages below.
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}
}  // namespace engine

namespace engine::test {
namespace {

void ExpectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << actual << " vs " << expected;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << actual << " vs " << expected;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << actual << " vs " << expected;
}

using RectTransformTest = UITest;

struct ScaleCase {
    int width;
    int height;
    float match;
    float scale;
    Vector2 size;
};

TEST_F(RectTransformTest, TheRootCanvasScalesTheReferenceResolutionToTheScreen) {
    const ScaleCase cases[] = {
        {1080, 1920, 0.5f, 1.0f, {1080, 1920}},  // the reference phone
        {540, 960, 0.0f, 0.5f, {1080, 1920}},    // half size, same aspect
        {1440, 2560, 1.0f, 4.0f / 3.0f, {1080, 1920}},
        {1920, 1080, 0.0f, 1920.0f / 1080.0f, {1080, 607.5f}},     // landscape, width kept
        {1920, 1080, 1.0f, 1080.0f / 1920.0f, {3413.333f, 1920}},  // landscape, height kept
        {1920, 1080, 0.5f, 1.0f, {1920, 1080}},                    // the geometric blend of the two
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetResolution(c.width, c.height);
        GameObject& object = GameObject::Create("Canvas");
        Canvas& canvas = object.AddComponent<Canvas>(CanvasDef{.matchWidthOrHeight = c.match});
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(canvas.size().y, c.size.y, 1e-2f);
        ExpectRectNear(RectTransform::ScreenRectOf(object),
                       {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        DestroyImmediate(object);
    }
}

struct LayoutCase {
    const char* what;
    RectTransformDef def;
    Rect canvasRect;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheElementInItsParent) {
    const LayoutCase cases[] = {
        {"stretch", RectTransformDef::Stretch(), {0, 0, 1080, 1920}},
        {"centred point", RectTransformDef::Point({0.5f, 0.5f}, {200, 100}), {440, 910, 200, 100}},
        {"bottom-left point moved",
         RectTransformDef::Point({0, 0}, {200, 100}, {150, 80}),
         {50, 30, 200, 100}},
        {"top strip 300 tall", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300}}, {0, 1620, 1080, 300}},
        {"stretch inset 20 left, 10 right, 20 top and bottom",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-30, -40}},
         {20, 20, 1050, 1880}},
        {"pivot at the upper-right corner",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {100, 50}},
         {440, 910, 100, 50}},
    };
    GameObject& canvas = MakeCanvas("Canvas");
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& element = MakeRect(c.what, canvas.transform(), c.def);
        ExpectRectNear(RectTransform::CanvasRectOf(element), c.canvasRect);
    }
}

TEST_F(RectTransformTest, OffsetSettersMoveOneCornerAndKeepTheOther) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& panel = MakeRect("Panel", canvas.transform(), RectTransformDef::Stretch());
    auto& rt = *panel.GetComponent<RectTransform>();

    rt.SetOffsetMin({0, 88});  // room for a banner at the bottom
    ExpectRectNear(rt.canvasRect(), {0, 88, 1080, 1832});
    EXPECT_EQ(rt.offsetMax(), Vector2(0, 0));

    rt.SetOffsetMax({-40, -60});
    ExpectRectNear(rt.canvasRect(), {0, 88, 1040, 1772});
    EXPECT_EQ(rt.offsetMin(), Vector2(0, 88));
}

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentsRectangle) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& panel = MakeRect("Panel", canvas.transform(),
                                 RectTransformDef::Point({0, 0}, {400, 200}, {200, 100}));
    GameObject& right =
        MakeRect("Right", panel.transform(), {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    ExpectRectNear(RectTransform::CanvasRectOf(right), {210, 10, 180, 180});
}

TEST_F(RectTransformTest, AnObjectWithoutARectangleSpansItsParentsRectangle) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& panel =
        MakeRect("Panel", canvas.transform(), RectTransformDef::Point({0.5f, 0.5f}, {400, 200}));
    GameObject& plain = GameObject::Create("Plain", panel.transform());
    GameObject& leaf = MakeRect("Leaf", plain.transform(), RectTransformDef::Stretch());
    ExpectRectNear(RectTransform::CanvasRectOf(plain), {340, 860, 400, 200});
    ExpectRectNear(RectTransform::CanvasRectOf(leaf), {340, 860, 400, 200});
}

TEST_F(RectTransformTest, LocalScaleShrinksTheRectangleAboutItsPivotAndItsChildrenWithIt) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& popup =
        MakeRect("Popup", canvas.transform(), RectTransformDef::Point({0.5f, 0.5f}, {600, 400}));
    GameObject& button = MakeRect("Button", popup.transform(),
                                  RectTransformDef::Point({0.5f, 0}, {200, 100}, {0, 50}));
    popup.transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRectNear(RectTransform::CanvasRectOf(popup), {390, 860, 300, 200});
    ExpectRectNear(RectTransform::CanvasRectOf(button), {490, 860, 100, 50});
}

TEST_F(RectTransformTest, AnElementUnderNoCanvasHasNoScreenRectangle) {
    GameObject& loose = GameObject::Create("Loose");
    loose.AddComponent<RectTransform>(RectTransformDef::Stretch());
    EXPECT_EQ(RectTransform::ScreenRectOf(loose), Rect{});
    EXPECT_FALSE(PointerInput::ScreenCenterOf(loose).has_value());
}

TEST_F(RectTransformTest, ScreenRectanglesAreCanvasRectanglesTimesTheScaleFactor) {
    Screen::SetResolution(540, 960);
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& button = MakeRect("Button", canvas.transform(),
                                  RectTransformDef::Point({0, 0}, {200, 100}, {100, 50}));
    ExpectRectNear(RectTransform::CanvasRectOf(button), {0, 0, 200, 100});
    ExpectRectNear(RectTransform::ScreenRectOf(button), {0, 0, 100, 50});
}

TEST_F(RectTransformTest, CanvasGroupsCombineUpToTheOneThatIgnoresItsParents) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& outer = MakeRect("Outer", canvas.transform(), RectTransformDef::Stretch());
    GameObject& middle = MakeRect("Middle", outer.transform(), RectTransformDef::Stretch());
    GameObject& inner = MakeRect("Inner", middle.transform(), RectTransformDef::Stretch());
    outer.AddComponent<CanvasGroup>(CanvasGroupDef{.alpha = 0.5f, .interactable = false});
    auto& own = inner.AddComponent<CanvasGroup>(CanvasGroupDef{.alpha = 0.5f});

    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(middle));

    own.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner));

    own.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner), 0.5f) << "a disabled group has no say";
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner));
}

}  // namespace
}  // namespace engine::test
