/*
 * Builds the showcase scene for one world, steps the engine once and judges the result by the
 * renderer's counters and by the pixels of the frame. Each run takes its world from the parameter
 * list. The sprites must be in the global libraries before a scene is built from them, so the
 * fixture's constructor registers them.
 */
#include "art/ArtShowcase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "art/GameArt.h"
#include "engine/audio/AudioClipLibrary.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace tovrin::test {
namespace {

using engine::AudioClipLibrary;
using engine::PixelBuffer;
using engine::Rgba8;
using engine::SpriteLibrary;
using engine::test::RenderTest;

class ArtShowcaseTest : public RenderTest, public ::testing::WithParamInterface<const char*> {
  protected:
    ArtShowcaseTest() {
        tovrin::RegisterGameArt(SpriteLibrary::Global(), AudioClipLibrary::Global());
    }
};

TEST_P(ArtShowcaseTest, TheShowcaseSceneDrawsEverySpriteAndTheCanvas) {
    const std::string world = GetParam();
    tovrin::ArtShowcase::Build(world, "1");
    engine->Step();
    const PixelBuffer frame = Frame();
    EXPECT_EQ(renderer->stats().spritesDrawn, 60) << world;
    EXPECT_EQ(renderer->stats().cameras, 2);
    EXPECT_GE(renderer->stats().uiGraphicsDrawn, 14);
    // A real picture: many colours, no flat fill.
    std::set<std::uint32_t> colours;
    // Packs each pixel into one 24-bit number, so (1, 2, 3) becomes 0x010203. Alpha is left out,
    // and pixels that differ only in alpha count as one colour.
    for (const Rgba8& p : frame.pixels())
        colours.insert((std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b);
    EXPECT_GT(colours.size(), 2000u) << world;
    if (const char* folder = std::getenv("TOVRIN_SHOWCASE_DIR"))
        target->SaveScreenshotPNG(std::string(folder) + "/showcase_" + world + ".png");
}

INSTANTIATE_TEST_SUITE_P(Worlds, ArtShowcaseTest, ::testing::Values("001", "002", "003"));

}  // namespace
}  // namespace tovrin::test
