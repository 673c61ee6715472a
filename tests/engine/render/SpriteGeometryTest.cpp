#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {
namespace {

::testing::AssertionResult BoundsNear(const Bounds& b, Vector2 min, Vector2 max) {
    const Vector3 lo = b.min(), hi = b.max();
    if (std::fabs(lo.x - min.x) < 1e-4f && std::fabs(lo.y - min.y) < 1e-4f &&
        std::fabs(hi.x - max.x) < 1e-4f && std::fabs(hi.y - max.y) < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "bounds (" << lo.x << ", " << lo.y << ")-(" << hi.x << ", " << hi.y << ")";
}

/// A 200 × 100 pixel sprite at 100 pixels per unit (2 × 1 units), pivot at its left quarter,
/// bottom edge.
class SpriteBoundsTest : public ::testing::Test {
  protected:
    SpriteBoundsTest() {
        EngineSettings s;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        engine = std::make_unique<Engine>(s);
        SpriteLibrary::Global().Register({.id = "test/bounds",
                                          .width = 200,
                                          .height = 100,
                                          .pivot = {50, 0},
                                          .paint = [](PixelBuffer& px) {
                                              px.Fill({0, 0, 0, 255});
                                          }});
    }
    SpriteRenderer& Make(Vector3 position, SpriteRendererDef def = {.sprite = "test/bounds"}) {
        GameObject& object = GameObject::Create(GameObjectDef{.localPosition = position});
        return object.AddComponent<SpriteRenderer>(def);
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(SpriteBoundsTest, SimpleBoundsUseTheNativeSizeAroundThePivot) {
    SpriteRenderer& sprite = Make({1, 1, 0});
    EXPECT_TRUE(BoundsNear(sprite.bounds(), {0.5f, 1}, {2.5f, 2}));
    sprite.transform().SetLocalScale({2, 3, 1});
    EXPECT_TRUE(BoundsNear(sprite.bounds(), {0, 1}, {4, 4}));
}

TEST_F(SpriteBoundsTest, FlipsMirrorThePictureAboutThePivot) {
    SpriteRenderer& sprite = Make({0, 0, 0});
    sprite.SetFlipX(true);
    EXPECT_TRUE(BoundsNear(sprite.bounds(), {-1.5f, 0}, {0.5f, 1}));
    sprite.SetFlipY(true);
    EXPECT_TRUE(BoundsNear(sprite.bounds(), {-1.5f, -1}, {0.5f, 0}));
}

TEST_F(SpriteBoundsTest, RotationTurnsTheBoxAboutThePivot) {
    SpriteRenderer& sprite = Make({0, 0, 0});
    sprite.transform().SetRotation(90);
    EXPECT_TRUE(BoundsNear(sprite.bounds(), {-1, -0.5f}, {0, 1.5f}));
}

TEST_F(SpriteBoundsTest, SlicedAndTiledUseTheirSizeAndAMissingSpriteIsAPoint) {
    SpriteRenderer& sliced = Make(
        {0, 0, 0}, {.sprite = "test/bounds", .drawMode = SpriteDrawMode::Sliced, .size = {4, 2}});
    EXPECT_TRUE(BoundsNear(sliced.bounds(), {-1, 0}, {3, 2}));
    SpriteRenderer& missing = Make({3, 4, 0}, {.sprite = "test/none"});
    EXPECT_TRUE(BoundsNear(missing.bounds(), {3, 4}, {3, 4}));
    EXPECT_EQ(missing.localSize(), Vector2::zero());
}

TEST_F(SpriteBoundsTest, MaterialValuesArePerRendererAndFadeScalesAlpha) {
    SpriteRenderer& a = Make({0, 0, 0}, {.sprite = "test/bounds", .color = {1, 1, 1, 0.8f}});
    SpriteRenderer& b = Make({0, 0, 0}, {.sprite = "test/bounds"});
    EXPECT_FALSE(a.HasFloat(SpriteRenderer::kSpriteFade));
    EXPECT_FLOAT_EQ(a.effectiveColor().a, 0.8f) << "no fade set: full";
    a.SetFloat(SpriteRenderer::kSpriteFade, 0.5f);
    EXPECT_FLOAT_EQ(a.effectiveColor().a, 0.4f);
    EXPECT_FLOAT_EQ(a.GetFloat(SpriteRenderer::kSpriteFade), 0.5f);
    EXPECT_FALSE(b.HasFloat(SpriteRenderer::kSpriteFade));
    EXPECT_FLOAT_EQ(b.GetFloat("_Missing", 7.0f), 7.0f);
}

SpriteInfo Sprite(int w, int h, SpriteBorder border = {}) {
    SpriteInfo info;
    info.width = w;
    info.height = h;
    info.border = border;
    return info;
}

TEST(SpriteMesh, SlicedKeepsBordersAndStretchesTheMiddle) {
    std::vector<MeshPiece> pieces;
    BuildSpriteMesh(Sprite(30, 30, {10, 10, 10, 10}),
                    {.mode = MeshMode::Sliced, .min = {0, 0}, .max = {100, 50}, .unitsPerPixel = 1},
                    pieces);
    ASSERT_EQ(pieces.size(), 9u);
    const MeshPiece& centre = pieces[4];
    EXPECT_EQ(centre.min, (Vector2{10, 10}));
    EXPECT_EQ(centre.max, (Vector2{90, 40}));
    EXPECT_NEAR(centre.spriteMin.x, 1.0f / 3, 1e-6f);
    EXPECT_NEAR(centre.spriteMax.y, 2.0f / 3, 1e-6f);
}

TEST(SpriteMesh, SlicedBordersShrinkTogetherWhenTheyDoNotFit) {
    std::vector<MeshPiece> pieces;
    BuildSpriteMesh(Sprite(30, 30, {10, 0, 30, 0}),
                    {.mode = MeshMode::Sliced, .min = {0, 0}, .max = {20, 10}, .unitsPerPixel = 1},
                    pieces);
    ASSERT_EQ(pieces.size(), 2u) << "no room for a middle column";
    EXPECT_FLOAT_EQ(pieces[0].max.x, 5.0f);
    EXPECT_FLOAT_EQ(pieces[1].min.x, 5.0f);
}

TEST(SpriteMesh, TiledRepeatsAtNativeSizeAndCutsTheLastTile) {
    std::vector<MeshPiece> pieces;
    BuildSpriteMesh(Sprite(10, 10),
                    {.mode = MeshMode::Tiled, .min = {0, 0}, .max = {25, 10}, .unitsPerPixel = 1},
                    pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[2].min.x, 20.0f);
    EXPECT_FLOAT_EQ(pieces[2].spriteMax.x, 0.5f);
}

TEST(SpriteMesh, TiledKeepsABorderAndRepeatsOnlyTheMiddle) {
    // 10 × 30 pixels with a 10-pixel top border: the lower 20 pixels repeat, the top stays.
    std::vector<MeshPiece> pieces;
    BuildSpriteMesh(Sprite(10, 30, {0, 0, 0, 10}),
                    {.mode = MeshMode::Tiled, .min = {0, 0}, .max = {10, 60}, .unitsPerPixel = 1},
                    pieces);
    ASSERT_EQ(pieces.size(), 4u) << "two and a half middles and the border";
    EXPECT_FLOAT_EQ(pieces[0].min.y, 0.0f);
    EXPECT_FLOAT_EQ(pieces[0].max.y, 20.0f);
    EXPECT_NEAR(pieces[0].spriteMax.y, 2.0f / 3, 1e-6f);
    EXPECT_FLOAT_EQ(pieces[2].max.y, 50.0f);
    EXPECT_NEAR(pieces[2].spriteMax.y, 1.0f / 3, 1e-6f) << "the cut repeat";
    EXPECT_FLOAT_EQ(pieces[3].min.y, 50.0f);
    EXPECT_NEAR(pieces[3].spriteMin.y, 2.0f / 3, 1e-6f);
    EXPECT_FLOAT_EQ(pieces[3].spriteMax.y, 1.0f);
}

TEST(SpriteMesh, FlipXMirrorsPiecesInsideTheRectangle) {
    std::vector<MeshPiece> pieces;
    BuildSpriteMesh(Sprite(10, 10),
                    {.mode = MeshMode::Tiled,
                     .min = {0, 0},
                     .max = {25, 10},
                     .unitsPerPixel = 1,
                     .flipX = true},
                    pieces);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].min.x, 15.0f);
    EXPECT_EQ(pieces[0].max.x, 25.0f);
    EXPECT_EQ(pieces[0].spriteMin.x, 1.0f) << "the texture runs right to left";
    EXPECT_EQ(pieces[2].min.x, 0.0f);
}

}  // namespace
}  // namespace engine::test
