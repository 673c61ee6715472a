// The software renderer's prepared copies (stretched and tinted once, then copied one to one):
// the picture must be the one a direct draw gives, and a copy must never outlive what it was
// made from.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/PreparedCopyCache.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

/// A 16 × 16 sprite, 10 pixels per unit, whose colour and alpha change across it, so that
/// stretching and tinting both show in the pixels.
constexpr std::string_view kGradient = "test/gradient";

class PreparedCopyTest : public RenderTest {
  protected:
    PreparedCopyTest() {
        SpriteLibrary::Global().Register({.id = std::string(kGradient),
                                          .width = 16,
                                          .height = 16,
                                          .pixelsPerUnit = 10,
                                          .paint = [](PixelBuffer& px) {
                                              for (int y = 0; y < 16; ++y)
                                                  for (int x = 0; x < 16; ++x)
                                                      px.Set(
                                                          x, y,
                                                          {static_cast<std::uint8_t>(x * 16),
                                                           static_cast<std::uint8_t>(y * 16), 200,
                                                           static_cast<std::uint8_t>(255 - x * 8)});
                                          }});
    }

    SpriteRenderer& MakeGradient(Color tint, float size) {
        GameObject& object = GameObject::Create("Gradient");
        return object.AddComponent<SpriteRenderer>(
            SpriteRendererDef{.sprite = std::string(kGradient),
                              .color = tint,
                              .drawMode = SpriteDrawMode::Sliced,
                              .size = {size, size}});
    }

    /// The largest channel difference between two frames, and where it is.
    static int LargestDifference(const PixelBuffer& a, const PixelBuffer& b, int& atX, int& atY) {
        int largest = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const Rgba8 p = a.At(x, y), q = b.At(x, y);
                const int d =
                    std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                if (d > largest) {
                    largest = d;
                    atX = x;
                    atY = y;
                }
            }
        }
        return largest;
    }
};

struct Case {
    const char* name;
    Color tint;
    float size;
};

TEST_F(PreparedCopyTest, AScaledOrTintedSpriteLooksTheSameFromItsPreparedCopy) {
    const Case cases[] = {
        {"stretched", Color::white(), 3.0f},
        {"tinted", Color{1.0f, 0.5f, 0.25f, 1.0f}, 3.0f},
        {"faded", Color{1.0f, 1.0f, 1.0f, 0.4f}, 3.0f},
        {"tinted at drawn size", Color{0.3f, 0.9f, 0.6f, 0.7f}, 1.6f},  // 16 pixels: one to one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
        SpriteRenderer& sprite = MakeGradient(c.tint, c.size);
        const PixelBuffer direct = Frame();  // first sight: drawn directly
        const int copiesBefore = renderer->stats().preparedCopies;
        Frame();  // second: the copy is made
        const PixelBuffer prepared = Frame();
        EXPECT_EQ(renderer->stats().preparedCopies, copiesBefore + 1);
        int x = 0, y = 0;
        EXPECT_LE(LargestDifference(direct, prepared, x, y), 2)
            << "at " << x << "," << y << ": " << direct.At(x, y) << " directly, "
            << prepared.At(x, y) << " from the copy";
        DestroyImmediate(sprite.gameObject());
        DestroyImmediate(*GameObject::Find("World"));
    }
}

TEST_F(PreparedCopyTest, ASpriteRegisteredAgainIsNotDrawnFromTheOldCopy) {
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::black()});
    MakeSquare("Square", Color{1, 1, 1, 0.8f}, {0, 0, 0});
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(renderer->stats().preparedCopies, 1);
    SpriteLibrary::Global().Register({.id = std::string(kTestWhite),
                                      .width = 10,
                                      .height = 10,
                                      .pixelsPerUnit = 10,
                                      .paint = [](PixelBuffer& px) {
                                          px.Fill({0, 0, 255, 255});
                                      }});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(Frame().At(270, 480), {0, 0, 204, 255}))
            << "frame " << i << " after the new pixels: " << target->ReadPixels().At(270, 480);
}

TEST_F(PreparedCopyTest, ASizeThatChangesEveryFrameIsDrawnDirectlyWithoutCopies) {
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::black()});
    SpriteRenderer& square = MakeSquare("Square", Color::red(), {0, 0, 0});
    for (int i = 0; i < 10; ++i) {
        square.SetSize({2.0f + 0.1f * static_cast<float>(i), 2.0f});
        EXPECT_EQ(Frame().At(270, 480), (Rgba8{255, 0, 0, 255})) << "frame " << i;
        EXPECT_EQ(renderer->stats().preparedCopies, 0) << "frame " << i;
    }
}

TEST_F(PreparedCopyTest, AnOpaqueSpriteAtPartAlphaIsStillBlended) {
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::blue()});
    MakeSquare("Square", Color{1, 0, 0, 0.5f}, {0, 0, 0});
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(Frame().At(270, 480), {128, 0, 127, 255}))
            << "frame " << i << ": " << target->ReadPixels().At(270, 480);
}

TEST_F(PreparedCopyTest, CopiesNotDrawnForAWhileAreFreed) {
    MakeCamera("World", {.orthographicSize = 5, .backgroundColor = Color::black()});
    SpriteRenderer& square = MakeSquare("Square", Color{0.5f, 1, 1, 1}, {0, 0, 0});
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(renderer->stats().preparedCopies, 1);
    square.SetEnabled(false);
    for (int i = 0; i < PreparedCopyCache::kKeepFrames; ++i) Frame();
    EXPECT_EQ(renderer->stats().preparedCopies, 1) << "kept while it may come back";
    Frame();
    EXPECT_EQ(renderer->stats().preparedCopies, 0);
}

}  // namespace
}  // namespace engine::test
