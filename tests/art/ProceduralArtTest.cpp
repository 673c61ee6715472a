/*
 * Paints all the game's sprites in code and checks the set of ids, the sizes, the repeatability
 * and the look of the pixels. Most tests read one shared library that is painted once, while those
 * that test registration or repainting fill their own. Pictures are compared through their hashes.
 * The background test measures how well a layer's right edge continues into its left edge, and the
 * last test sends a sheet of all sprites through a PNG file and back.
 */
#include "art/ProceduralArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "art/SpriteIds.h"
#include "engine/render/BasicSprites.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteLibrary.h"

namespace tovrin::test {
namespace {

namespace BasicSprites = engine::BasicSprites;

using engine::ImageFile;
using engine::PixelBuffer;
using engine::Rgba8;
using engine::SpriteInfo;
using engine::SpriteLibrary;

// Spells out the expected ids from the header's constants, independently of
// ProceduralArt::AllIds(), so an id forgotten by the painter shows up as a difference. A new
// single constant must be added here by hand, while a new coin frame, skin, bird frame or world is
// picked up by the loops.
std::vector<std::string> NamedIds() {
    std::vector<std::string> ids = {
        std::string(BasicSprites::kWhite),        std::string(BasicSprites::kCircle),
        std::string(SpriteIds::kPlatformStatic),  std::string(SpriteIds::kPlatformMoving),
        std::string(SpriteIds::kPlatformFalling), std::string(SpriteIds::kPlatformGoal),
        std::string(SpriteIds::kGoalFlag),        std::string(SpriteIds::kSpike),
        std::string(SpriteIds::kDustPuff),        std::string(SpriteIds::kPerfectGlow),
        std::string(SpriteIds::kSparkle),         std::string(SpriteIds::kTutorialHand),
        std::string(SpriteIds::kUiPanel),         std::string(SpriteIds::kUiButton),
        std::string(SpriteIds::kUiStarFilled),    std::string(SpriteIds::kUiStarEmpty),
        std::string(SpriteIds::kUiHeart),         std::string(SpriteIds::kUiTomb),
        std::string(SpriteIds::kUiCoin),          std::string(SpriteIds::kUiLock),
        std::string(SpriteIds::kUiPlay),          std::string(SpriteIds::kUiPause),
        std::string(SpriteIds::kUiClose),         std::string(SpriteIds::kUiRetry),
        std::string(SpriteIds::kUiVideo),         std::string(SpriteIds::kUiRing)};
    for (auto frame : SpriteIds::kCoinFrames) ids.emplace_back(frame);
    for (auto skin : SpriteIds::kBirdSkins)
        for (auto frame : SpriteIds::kBirdFrames) ids.push_back(SpriteIds::Bird(skin, frame));
    // Each world adds four ids, one for each layer, so three worlds would add twelve.
    for (auto world : SpriteIds::kWorlds)
        for (auto layer : {SpriteIds::kBackgroundSky, SpriteIds::kBackgroundFar,
                           SpriteIds::kBackgroundNear, SpriteIds::kBackgroundGround})
            ids.push_back(SpriteIds::Background(world, layer));
    return ids;
}

/// One library with every sprite registered, shared by the read-only checks (painting is the
/// slow part).
SpriteLibrary& Painted() {
    // The first call paints the library and later calls return the same one. It is never deleted,
    // so references to it stay valid until the process ends.
    static SpriteLibrary* library = [] {
        auto* made = new SpriteLibrary;
        ProceduralArt::RegisterAll(*made);
        return made;
    }();
    return *library;
}

TEST(ProceduralArt, RegistersEveryIdOfTheIdHeaderAndNothingElse) {
    SpriteLibrary library;
    const int count = ProceduralArt::RegisterAll(library);
    const std::vector<std::string> named = NamedIds();
    EXPECT_EQ(count, static_cast<int>(named.size()));
    for (const std::string& id : named) EXPECT_TRUE(library.Contains(id)) << id;
    // A name listed twice would raise the expected count and could hide a sprite that is
    // registered but not named, so the names must be unique.
    EXPECT_EQ(std::set<std::string>(named.begin(), named.end()).size(), named.size());
}

TEST(ProceduralArt, EverySpritePaintsVisiblePixelsAtItsDeclaredSize) {
    SpriteLibrary& library = Painted();
    for (const std::string& id : library.ids()) {
        const SpriteInfo* info = library.Find(id);
        const PixelBuffer* pixels = library.Pixels(id);
        ASSERT_NE(pixels, nullptr) << id;
        EXPECT_EQ(pixels->width(), info->width) << id;
        EXPECT_EQ(pixels->height(), info->height) << id;
        int opaque = 0;
        for (const Rgba8& p : pixels->pixels()) opaque += p.a > 128 ? 1 : 0;
        // More than a twentieth of the pixels must be over half opaque. A sprite of 100 by 100
        // pixels has 10000, so it needs at least 501.
        EXPECT_GT(opaque, static_cast<int>(pixels->pixels().size()) / 20) << id;
    }
}

TEST(ProceduralArt, PaintsTheSamePixelsEveryTime) {
    // A second library has to be painted from nothing, because reading the shared one twice would
    // only compare its pixels with themselves.
    SpriteLibrary second;
    ProceduralArt::RegisterAll(second);
    for (const std::string& id : Painted().ids())
        EXPECT_EQ(Painted().Pixels(id)->Hash(), second.Pixels(id)->Hash()) << id;
}

TEST(ProceduralArt, SkinsAndWorldsHaveDistinctPictures) {
    SpriteLibrary& library = Painted();
    // Equal pictures have equal hashes and collapse into one entry, so a set smaller than the list
    // of skins or worlds means that two look the same. One bird frame and the far background layer
    // stand for each.
    std::set<std::uint64_t> birds, skies;
    for (auto skin : SpriteIds::kBirdSkins)
        birds.insert(library.Pixels(SpriteIds::Bird(skin, SpriteIds::kBirdIdle))->Hash());
    for (auto world : SpriteIds::kWorlds)
        skies.insert(
            library.Pixels(SpriteIds::Background(world, SpriteIds::kBackgroundFar))->Hash());
    EXPECT_EQ(birds.size(), SpriteIds::kBirdSkins.size());
    EXPECT_EQ(skies.size(), SpriteIds::kWorlds.size());
}

TEST(ProceduralArt, BackgroundLayersTileWithoutASeam) {
    SpriteLibrary& library = Painted();
    for (auto world : SpriteIds::kWorlds) {
        for (auto layer : {SpriteIds::kBackgroundFar, SpriteIds::kBackgroundNear,
                           SpriteIds::kBackgroundGround}) {
            const std::string id = SpriteIds::Background(world, layer);
            const PixelBuffer& px = *library.Pixels(id);
            // Across the seam (last column to first) the picture may change no more than it
            // does between any two neighbouring columns inside the tile.
            auto columnStep = [&px](int a, int b) {
                // Adds up the differences of all four channels over the height of two columns. The
                // pixels (10, 20, 30, 255) and (12, 20, 25, 255) add 2 + 0 + 5 + 0 = 7. Alpha
                // counts too, so a jump in transparency is seen even where the colours match.
                int sum = 0;
                for (int y = 0; y < px.height(); ++y) {
                    const Rgba8 p = px.At(a, y), q = px.At(b, y);
                    sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) +
                           std::abs(p.a - q.a);
                }
                return sum;
            };
            int steepest = 0;
            // Stops one column early because each step looks at x and x + 1. A tile 4 wide has the
            // inner steps 0-1, 1-2 and 2-3, and the seam is 3-0.
            for (int x = 0; x + 1 < px.width(); ++x)
                steepest = std::max(steepest, columnStep(x, x + 1));
            EXPECT_LE(columnStep(px.width() - 1, 0), steepest) << id;
        }
    }
}

TEST(ProceduralArt, ContactSheetIsWrittenAsAReadablePng) {
    SpriteLibrary& library = Painted();
    const PixelBuffer sheet = ProceduralArt::PaintSheet(library, ProceduralArt::AllIds());
    // With the variable set, the sheet is written to that path and kept for viewing. Otherwise it
    // goes to the temporary folder and is removed at the end.
    const char* wanted = std::getenv("TOVRIN_ART_SHEET");
    const std::string path =
        wanted ? wanted
               : (std::filesystem::temp_directory_path() / "tovrin_art_sheet_test.png").string();
    ASSERT_TRUE(ImageFile::SavePNG(sheet, path));
    const PixelBuffer back = ImageFile::Load(path);
    EXPECT_EQ(back.width(), sheet.width());
    // PNG is lossless, so the loaded picture must match the painted one pixel for pixel.
    EXPECT_EQ(back.Hash(), sheet.Hash());
    if (!wanted)
        std::filesystem::remove(path);
}

}  // namespace
}  // namespace tovrin::test
