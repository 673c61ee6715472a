#include "engine/render/UiRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/BasicSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

/// A world camera with a blue background under the UI; canvases of 1080 × 1920 units drawn
/// at half scale on the 540 × 960 target.
class UiRenderTest : public RenderTest {
  protected:
    UiRenderTest() {
        MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    }

    static GameObject& MakeCanvas(std::string_view name, int order = 0) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<Canvas>(CanvasDef{.sortingOrder = order});
        object.AddComponent<GraphicRaycaster>();
        return object;
    }
    static Image& MakeImage(Transform& parent, const RectTransformDef& rect, ImageDef def) {
        GameObject& object = GameObject::Create("Image", parent);
        object.AddComponent<RectTransform>(rect);
        return object.AddComponent<Image>(def);
    }
    static RectTransformDef Full() { return RectTransformDef::Stretch(); }
};

TEST_F(UiRenderTest, AnImageWithoutASpriteIsARectangleOfItsColourOverTheWorld) {
    GameObject& canvas = MakeCanvas("Canvas");
    // 400 × 200 canvas units at the centre: 200 × 100 pixels.
    MakeImage(canvas.transform(), RectTransformDef::Point({0.5f, 0.5f}, {400, 200}),
              {.color = Color::red()});
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(270, 480), kRed);
    EXPECT_EQ(frame.At(270 - 99, 480), kRed);
    EXPECT_EQ(frame.At(270 - 101, 480), kBlue);
    EXPECT_EQ(frame.At(270, 480 - 51), kBlue);
    EXPECT_EQ(renderer->stats().uiGraphicsDrawn, 1);
}

TEST_F(UiRenderTest, ACanvasGroupAlphaOfAHalfHalvesTheImage) {
    GameObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas.transform(), Full(), {.color = Color::red()});
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    EXPECT_TRUE(Near(Frame().At(100, 100), {128, 0, 127, 255}));
    image.SetColor(Color::red().WithAlpha(0.5f));
    EXPECT_TRUE(Near(Frame().At(100, 100), {64, 0, 191, 255})) << "colour alpha multiplies too";
    group.SetAlpha(0.0f);
    EXPECT_EQ(Frame().At(100, 100), kBlue);
}

TEST_F(UiRenderTest, CanvasesDrawInSortOrderWhateverTheirCreationOrder) {
    GameObject& top = MakeCanvas("Top", 5);
    GameObject& bottom = MakeCanvas("Bottom", 1);
    MakeImage(top.transform(), RectTransformDef::Point({0.5f, 0.5f}, {200, 200}),
              {.color = Color::red()});
    MakeImage(bottom.transform(), Full(), {.color = Color::green()});
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(270, 480), kRed);
    EXPECT_EQ(frame.At(20, 20), kGreen);
}

TEST_F(UiRenderTest, LaterSiblingsDrawOverEarlierOnes) {
    GameObject& canvas = MakeCanvas("Canvas");
    MakeImage(canvas.transform(), Full(), {.color = Color::green()});
    MakeImage(canvas.transform(), RectTransformDef::Point({0.5f, 0.5f}, {200, 200}),
              {.color = Color::red()});
    EXPECT_EQ(Frame().At(270, 480), kRed);
}

TEST_F(UiRenderTest, ANestedCanvasOverridingSortingDrawsInItsOwnPass) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    GameObject& popup = GameObject::Create("Popup", canvas.transform());
    popup.AddComponent<RectTransform>(RectTransformDef::Stretch());
    popup.AddComponent<Canvas>(CanvasDef{.sortingOrder = 10, .overrideSorting = true});
    MakeImage(popup.transform(), RectTransformDef::Point({0.5f, 0.5f}, {200, 200}),
              {.color = Color::red()});
    GameObject& middle = MakeCanvas("Middle", 5);
    MakeImage(middle.transform(), Full(), {.color = Color::green()});
    EXPECT_EQ(Frame().At(270, 480), kRed) << "order 10 over order 5, though nested in order 0";
}

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 filledPoint;  ///< fractions of the image, y up
    Vector2 emptyPoint;
};

class FillTest : public UiRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, OnlyTheFilledPartIsDrawn) {
    const FillCase& c = GetParam();
    GameObject& canvas = MakeCanvas("Canvas");
    // 800 × 800 units: a 400-pixel square with its lower-left corner at (70, 280) (y up).
    MakeImage(canvas.transform(), RectTransformDef::Point({0.5f, 0.5f}, {800, 800}),
              {.color = Color::red(),
               .type = ImageType::Filled,
               .fillMethod = c.method,
               .fillAmount = c.amount,
               .fillOrigin = c.origin,
               .fillClockwise = c.clockwise});
    const PixelBuffer frame = Frame();
    auto pixel = [&](Vector2 f) {
        return frame.At(static_cast<int>(70 + f.x * 400),
                        static_cast<int>(960 - (280 + f.y * 400)));
    };
    EXPECT_EQ(pixel(c.filledPoint), kRed) << c.name;
    EXPECT_EQ(pixel(c.emptyPoint), kBlue) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(FillCase{"horizontal from the left",
                               FillMethod::Horizontal,
                               0,
                               true,
                               0.25f,
                               {0.2f, 0.5f},
                               {0.3f, 0.5f}},
                      FillCase{"horizontal from the right",
                               FillMethod::Horizontal,
                               1,
                               true,
                               0.25f,
                               {0.8f, 0.5f},
                               {0.7f, 0.5f}},
                      FillCase{"vertical from the bottom",
                               FillMethod::Vertical,
                               0,
                               true,
                               0.5f,
                               {0.5f, 0.4f},
                               {0.5f, 0.6f}},
                      FillCase{"radial 360 from the bottom, clockwise: the left half",
                               FillMethod::Radial360,
                               0,
                               true,
                               0.5f,
                               {0.2f, 0.5f},
                               {0.8f, 0.5f}},
                      FillCase{"radial 360 from the bottom, counter-clockwise: the right half",
                               FillMethod::Radial360,
                               0,
                               false,
                               0.5f,
                               {0.8f, 0.5f},
                               {0.2f, 0.5f}},
                      FillCase{"radial 360 from the top, a quarter clockwise: upper right",
                               FillMethod::Radial360,
                               2,
                               true,
                               0.25f,
                               {0.7f, 0.7f},
                               {0.3f, 0.7f}},
                      FillCase{"radial 360 nearly full leaves a sliver",
                               FillMethod::Radial360,
                               0,
                               true,
                               0.97f,
                               {0.7f, 0.3f},
                               {0.52f, 0.02f}},
                      FillCase{"radial 180 from the bottom, half clockwise: the left quarter",
                               FillMethod::Radial180,
                               0,
                               true,
                               0.5f,
                               {0.2f, 0.6f},
                               {0.8f, 0.6f}},
                      FillCase{"radial 90 from the bottom-left, half clockwise: above the diagonal",
                               FillMethod::Radial90,
                               0,
                               true,
                               0.5f,
                               {0.2f, 0.8f},
                               {0.8f, 0.2f}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(UiRenderTest, ASlicedImageKeepsItsBorderAndStretchesItsMiddle) {
    // A 30 × 30 sprite: a 10-pixel green border around a red middle, drawn sliced.
    SpriteLibrary::Global().Register(
        {.id = "test/framed",
         .width = 30,
         .height = 30,
         .pixelsPerUnit = 100,
         .border = {10, 10, 10, 10},
         .paint = [](PixelBuffer& px) {
             for (int y = 0; y < 30; ++y)
                 for (int x = 0; x < 30; ++x) {
                     const bool edge = x < 10 || y < 10 || x >= 20 || y >= 20;
                     px.Set(x, y, edge ? Rgba8{0, 255, 0, 255} : Rgba8{255, 0, 0, 255});
                 }
         }});
    GameObject& canvas = MakeCanvas("Canvas");
    // 800 × 400 units (400 × 200 pixels); borders: 10 sprite pixels = 10 units = 5 pixels.
    MakeImage(canvas.transform(), RectTransformDef::Point({0.5f, 0.5f}, {800, 400}),
              {.sprite = "test/framed", .type = ImageType::Sliced});
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(70 + 2, 480), kGreen);
    EXPECT_EQ(frame.At(70 + 8, 480), kRed);
    EXPECT_EQ(frame.At(270, 380 + 2), kGreen);
    EXPECT_EQ(frame.At(270, 380 + 8), kRed);
}

TEST_F(UiRenderTest, ALabelDrawsItsTextInsideItsRectangle) {
    GameObject& canvas = MakeCanvas("Canvas");
    GameObject& label = GameObject::Create("Label", canvas.transform());
    label.AddComponent<RectTransform>(RectTransformDef::Point({0.5f, 0.5f}, {600, 200}));
    Text& text = label.AddComponent<Text>(TextDef{.text = "PLAY", .fontSize = 120});
    text.SetColor(Color::white());
    const PixelBuffer frame = Frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            const bool inRect = x >= 120 && x < 420 && y >= 430 && y < 530;
            if (frame.At(x, y).r > 200)
                (inRect ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 300) << "glyph pixels";
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(renderer->stats().uiGraphicsDrawn, 1);
}

TEST_F(UiRenderTest, APressedButtonIsTintedDarkerAndADisabledOneFaded) {
    GameObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas.transform(), RectTransformDef::Point({0.5f, 0.5f}, {400, 200}),
                             {.color = Color::white()});
    Button& button = image.gameObject().AddComponent<Button>();
    engine->Step();
    EXPECT_EQ(Frame().At(270, 480), (Rgba8{255, 255, 255, 255}));
    PointerInput::Press(*PointerInput::ScreenCenterOf(image.gameObject()));
    engine->Step();
    ASSERT_TRUE(button.isPressed());
    EXPECT_TRUE(Near(Frame().At(270, 480), {199, 199, 199, 255})) << Frame().At(270, 480);
    PointerInput::Release(*PointerInput::ScreenCenterOf(image.gameObject()));
    engine->Step();
    EXPECT_EQ(Frame().At(270, 480), (Rgba8{255, 255, 255, 255})) << "released";
    button.SetInteractable(false);
    // 0.78 white at half alpha over blue.
    EXPECT_TRUE(Near(Frame().At(270, 480), {99, 99, 227, 255})) << Frame().At(270, 480);
}

TEST_F(UiRenderTest, AButtonIsDrawnWithTheColoursItsStatesAreGiven) {
    GameObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas.transform(), RectTransformDef::Point({0.5f, 0.5f}, {400, 200}),
                             {.color = Color::white()});
    Button& button = image.gameObject().AddComponent<Button>();
    SelectableColors colors;
    colors.normal = {1.0f, 0.5f, 0.5f, 1.0f};
    colors.pressed = {0.5f, 1.0f, 0.5f, 1.0f};
    button.SetColors(colors);
    engine->Step();
    EXPECT_TRUE(Near(Frame().At(270, 480), {255, 128, 128, 255})) << Frame().At(270, 480);
    PointerInput::Press(*PointerInput::ScreenCenterOf(image.gameObject()));
    engine->Step();
    EXPECT_TRUE(Near(Frame().At(270, 480), {128, 255, 128, 255})) << Frame().At(270, 480);
}

TEST_F(UiRenderTest, TheGrayscaleMaterialDrawsTheSpriteInGreyTones) {
    SpriteLibrary::Global().Register(
        {.id = "test/red", .width = 4, .height = 4, .paint = [](PixelBuffer& px) {
             px.Fill({255, 0, 0, 255});
         }});
    GameObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas.transform(), Full(), {.sprite = "test/red"});
    EXPECT_EQ(Frame().At(100, 100), kRed);
    image.SetMaterial(BasicSprites::kMaterialGrayscale);
    const Rgba8 grey = Frame().At(100, 100);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_GT(grey.r, 40);
    image.SetMaterial("material/unknown");
    EXPECT_EQ(Frame().At(100, 100), kRed) << "unknown materials draw as the default";
}

TEST_F(UiRenderTest, InactiveElementsAndDisabledCanvasesAreNotDrawn) {
    GameObject& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage(canvas.transform(), Full(), {.color = Color::red()});
    image.gameObject().SetActive(false);
    EXPECT_EQ(Frame().At(100, 100), kBlue);
    image.gameObject().SetActive(true);
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Frame().At(100, 100), kBlue);
}

}  // namespace
}  // namespace engine::test
