#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ImageFile.h"
#include "engine/storage/TemporaryFolder.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr int kCentreX = 270, kCentreY = 480;

TEST_F(RenderTest, ARedSpriteAtTheOriginFillsTheCentreOverTheCameraBackground) {
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    MakeSquare("Red", Color::red(), {0, 0, 0});
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(kCentreX, kCentreY), kRed);
    // 2 units at 96 pixels per unit: 192 pixels wide, centred.
    EXPECT_EQ(frame.At(kCentreX - 95, kCentreY), kRed);
    EXPECT_EQ(frame.At(kCentreX - 97, kCentreY), kBlue);
    EXPECT_EQ(frame.At(5, 5), kBlue);
    EXPECT_EQ(renderer->stats().spritesDrawn, 1);
}

TEST_F(RenderTest, TheCameraPositionMovesTheView) {
    Camera& camera = MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    camera.transform().SetPosition({2, 1, -10});
    MakeSquare("Red", Color::red(), {2, 1, 0}, 0.5f);
    MakeSquare("Green", Color::green(), {0, 0, 0}, 0.5f);
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(kCentreX, kCentreY), kRed);
    EXPECT_EQ(frame.At(kCentreX - 2 * 96, kCentreY + 96), kGreen) << "y grows upwards";
}

TEST_F(RenderTest, ACameraDoesNotDrawLayersOutsideItsCullingMask) {
    MakeCamera("World",
               {.orthographicSize = 5, .cullingMask = ~(1 << 9), .backgroundColor = Color::blue()});
    MakeSquare("Platform", Color::red(), {0, 0, 0}, 2.0f, 9);
    MakeSquare("Player", Color::green(), {0, 3, 0}, 1.0f, 8);
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(kCentreX, kCentreY), kBlue);
    EXPECT_EQ(frame.At(kCentreX, kCentreY - 3 * 96), kGreen);
    EXPECT_EQ(renderer->stats().spritesSkipped, 1);
}

struct SortCase {
    const char* name;
    int redLayer, redOrder;
    float redZ;
    int greenLayer, greenOrder;
    float greenZ;
    bool redCreatedFirst;
    Rgba8 expected;
};

class SortingTest : public RenderTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortingTest, TheSpriteThatSortsLaterIsOnTop) {
    const SortCase& c = GetParam();
    MakeCamera("World");
    auto makeRed = [&] {
        SpriteRenderer& red = MakeSquare("Red", Color::red(), {0, 0, c.redZ});
        red.SetSortingLayer(c.redLayer);
        red.SetSortingOrder(c.redOrder);
    };
    auto makeGreen = [&] {
        SpriteRenderer& green = MakeSquare("Green", Color::green(), {0, 0, c.greenZ});
        green.SetSortingLayer(c.greenLayer);
        green.SetSortingOrder(c.greenOrder);
    };
    if (c.redCreatedFirst) {
        makeRed();
        makeGreen();
    } else {
        makeGreen();
        makeRed();
    }
    EXPECT_EQ(Frame().At(kCentreX, kCentreY), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(
        SortCase{"higher order wins though created first", 0, 5, 0, 0, 1, 0, true, kRed},
        SortCase{"lower order loses though created last", 0, -1, 0, 0, 0, 0, false, kGreen},
        SortCase{"sorting layer beats order", 1, -10, 0, 0, 10, 0, true, kRed},
        SortCase{"equal order: nearer z (lower) on top", 0, 0, -1, 0, 0, 1, true, kRed},
        SortCase{"all equal: the later enabled on top", 0, 0, 0, 0, 0, 0, true, kGreen}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RenderTest, CamerasDrawInDepthOrderAndOnlyTheFirstClears) {
    // A parallax camera behind the world camera, each seeing its own layer.
    Camera& parallax = MakeCamera("Parallax1", {.orthographicSize = 10,
                                                .cullingMask = 1 << 10,
                                                .depth = -1,
                                                .backgroundColor = Color::blue()});
    parallax.transform().SetPosition({100, 0, 0});
    MakeCamera("World", {.orthographicSize = 5,
                         .cullingMask = 1 << 0,
                         .depth = 0,
                         .backgroundColor = Color::black()});
    MakeSquare("Hill", Color::green(), {100, 0, 0}, 20.0f, 10);  // fills the parallax view
    MakeSquare("Ball", Color::red(), {0, 0, 0}, 1.0f, 0);
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(kCentreX, kCentreY), kRed);
    EXPECT_EQ(frame.At(10, 10), kGreen) << "the world camera must not clear the parallax layer";
    EXPECT_EQ(renderer->stats().cameras, 2);
}

TEST_F(RenderTest, TheSpriteFadeValueScalesOnlyItsOwnRenderersAlpha) {
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    SpriteRenderer& glow = MakeSquare("Glow", Color::red(), {-2, 0, 0}, 1.0f);
    MakeSquare("Other", Color::red(), {2, 0, 0}, 1.0f);
    glow.SetFloat(SpriteRenderer::kSpriteFade, 0.5f);
    const PixelBuffer frame = Frame();
    EXPECT_TRUE(Near(frame.At(kCentreX - 2 * 96, kCentreY), {128, 0, 127, 255}))
        << frame.At(kCentreX - 2 * 96, kCentreY);
    EXPECT_EQ(frame.At(kCentreX + 2 * 96, kCentreY), kRed);
    glow.SetFloat(SpriteRenderer::kSpriteFade, 0.0f);
    EXPECT_EQ(Frame().At(kCentreX - 2 * 96, kCentreY), kBlue);
}

TEST_F(RenderTest, SpritesOutsideTheViewAreSkipped) {
    MakeCamera("World");
    MakeSquare("Near", Color::red(), {0, 0, 0}, 1.0f);
    MakeSquare("Far", Color::red(), {50, 0, 0}, 1.0f);
    Frame();
    EXPECT_EQ(renderer->stats().spritesDrawn, 1);
    EXPECT_EQ(renderer->stats().spritesSkipped, 1);
}

TEST_F(RenderTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    SpriteRenderer& hidden = MakeSquare("Hidden", Color::red(), {-2, 0, 0}, 1.0f);
    SpriteRenderer& inactive = MakeSquare("Inactive", Color::red(), {2, 0, 0}, 1.0f);
    hidden.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    const PixelBuffer frame = Frame();
    EXPECT_EQ(frame.At(kCentreX - 2 * 96, kCentreY), kBlue);
    EXPECT_EQ(frame.At(kCentreX + 2 * 96, kCentreY), kBlue);
    EXPECT_EQ(renderer->stats().spritesDrawn, 0);
}

TEST_F(RenderTest, WithoutACameraTheFrameIsBlack) {
    MakeSquare("Red", Color::red(), {0, 0, 0});
    EXPECT_EQ(Frame().At(kCentreX, kCentreY), (Rgba8{0, 0, 0, 255}));
}

TEST_F(RenderTest, AScreenshotIsWrittenAsAPngOfTheFrame) {
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    MakeSquare("Red", Color::red(), {0, 0, 0});
    renderer->Render();
    const TemporaryFolder folder("tovrin-render");
    const std::filesystem::path path = folder.path() / "screenshot.png";
    ASSERT_TRUE(target->SaveScreenshotPNG(path.string()));
    const PixelBuffer back = ImageFile::Load(path.string());
    ASSERT_EQ(back.width(), 540);
    ASSERT_EQ(back.height(), 960);
    EXPECT_EQ(back.At(kCentreX, kCentreY), kRed);
    EXPECT_EQ(back.At(0, 0), kBlue);
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST_F(RenderTest, AScreenshotIntoAMissingFolderFailsWithAMessage) {
    MakeCamera("World");
    renderer->Render();
    EXPECT_FALSE(target->SaveScreenshotPNG("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.Contains("cannot write the image"));
}

TEST_F(RenderTest, AttachedToTheEngineItDrawsEveryFrame) {
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    SpriteRenderer& square = MakeSquare("Red", Color::red(), {0, 0, 0});
    renderer->AttachTo(*engine);
    engine->Step();
    EXPECT_EQ(target->ReadPixels().At(kCentreX, kCentreY), kRed);
    square.SetColor(Color::green());
    engine->Step();
    EXPECT_EQ(target->ReadPixels().At(kCentreX, kCentreY), kGreen);
    renderer->Detach();
    square.SetColor(Color::red());
    engine->Step();
    EXPECT_EQ(target->ReadPixels().At(kCentreX, kCentreY), kGreen) << "no longer drawn";
}

}  // namespace
}  // namespace engine::test
