#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine::test {
namespace {

SpritePainter Solid(Rgba8 colour) {
    return [colour](PixelBuffer& px) { px.Fill(colour); };
}

struct RefusalCase {
    const char* name;
    SpriteDef def;
};

class SpriteLibraryRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SpriteLibraryRefusalTest, RefusesTheSpriteWithAnErrorLine) {
    LogCapture log;
    SpriteLibrary library;
    EXPECT_FALSE(library.Register(GetParam().def)) << GetParam().name;
    EXPECT_TRUE(library.ids().empty());
    EXPECT_TRUE(log.Contains("Sprite>")) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteLibraryRefusalTest,
    ::testing::Values(
        RefusalCase{"no id", {.width = 4, .height = 4, .paint = Solid({})}},
        RefusalCase{"neither painter nor path", {.id = "a", .width = 4, .height = 4}},
        RefusalCase{"both painter and path",
                    {.id = "a", .width = 4, .height = 4, .paint = Solid({}), .path = "x.png"}},
        RefusalCase{"painter without a size",
                    {.id = "a", .width = 0, .height = 4, .paint = Solid({})}},
        RefusalCase{"missing file", {.id = "a", .path = "sprites/none.png"}},
        RefusalCase{"path leaving the assets folder", {.id = "a", .path = "../CMakeLists.txt"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SpriteLibrary, PaintsLazilyOnceAndDescribesTheSprite) {
    SpriteLibrary library;
    int paints = 0;
    ASSERT_TRUE(library.Register({.id = "box",
                                  .width = 40,
                                  .height = 20,
                                  .pixelsPerUnit = 20,
                                  .pivot = {10, 0},
                                  .border = {4, 0, 4, 0},
                                  .paint = [&paints](PixelBuffer& px) {
                                      ++paints;
                                      px.Fill({1, 2, 3, 255});
                                  }}));
    EXPECT_EQ(paints, 0);
    const SpriteInfo* info = library.Find("box");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->worldSize(), (Vector2{2.0f, 1.0f}));
    EXPECT_EQ(info->normalizedPivot(), (Vector2{0.25f, 0.0f}));
    EXPECT_EQ(info->border, (SpriteBorder{4, 0, 4, 0}));
    EXPECT_EQ(library.Pixels("box")->At(39, 19), (Rgba8{1, 2, 3, 255}));
    library.Pixels("box");
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(library.Pixels("nothing"), nullptr);
}

TEST(SpriteLibrary, AnUnsetPivotIsTheCentreAndRegisteringAgainBumpsTheVersion) {
    SpriteLibrary library;
    library.Register({.id = "s", .width = 10, .height = 30, .paint = Solid({})});
    const std::uint64_t first = library.Find("s")->version;
    EXPECT_EQ(library.Find("s")->pivot, (Vector2{5, 15}));
    library.Register({.id = "s", .width = 10, .height = 30, .paint = Solid({9, 9, 9, 255})});
    EXPECT_GT(library.Find("s")->version, first);
    EXPECT_EQ(library.Pixels("s")->At(0, 0), (Rgba8{9, 9, 9, 255})) << "the new painter's pixels";
    library.Remove("s");
    EXPECT_FALSE(library.Contains("s"));
}

TEST(SpriteLibrary, ASpriteCanComeFromAPngUnderTheAssetsFolder) {
    const TemporaryFolder assets("tovrin-sprite-assets");
    const std::filesystem::path& folder = assets.path();
    std::filesystem::create_directories(folder / "sprites");
    PixelBuffer image(3, 2);
    image.Set(2, 1, {10, 20, 30, 255});
    ASSERT_TRUE(ImageFile::SavePNG(image, (folder / "sprites" / "tiny.png").string()));
    DataPaths::SetAssetsPath(folder);
    SpriteLibrary library;
    const bool registered = library.Register({.id = "tiny", .path = "sprites/tiny.png"});
    DataPaths::SetAssetsPath({});
    ASSERT_TRUE(registered);
    EXPECT_EQ(library.Find("tiny")->width, 3);
    EXPECT_EQ(library.Find("tiny")->height, 2);
    EXPECT_EQ(library.Pixels("tiny")->At(2, 1), (Rgba8{10, 20, 30, 255}));
}

TEST(PixelBuffer, BlendIsSourceOverWithStraightAlpha) {
    PixelBuffer px(2, 1);
    px.Set(0, 0, {0, 0, 255, 255});
    px.Blend(0, 0, {1, 0, 0, 1}, 0.5f);
    EXPECT_EQ(px.At(0, 0), (Rgba8{128, 0, 128, 255}));
    px.Blend(1, 0, {1, 0, 0, 0.5f});  // onto transparent: the colour itself, half alpha
    EXPECT_EQ(px.At(1, 0), (Rgba8{255, 0, 0, 128}));
    px.Blend(5, 5, Color::white());  // outside: ignored
    EXPECT_EQ(px.At(5, 5), Rgba8{});
}

}  // namespace
}  // namespace engine::test
