#include "engine/render/BasicSprites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace engine::test {
namespace {

TEST(BasicSprites, RegistersTheWhiteSquareAndTheDiscAtTheirSizes) {
    SpriteLibrary library;
    const std::vector<std::string> ids = BasicSprites::Register(library);
    EXPECT_EQ(ids, (std::vector<std::string>{std::string(BasicSprites::kWhite),
                                             std::string(BasicSprites::kCircle)}));
    EXPECT_EQ(library.ids().size(), 2u);
    const struct {
        std::string_view id;
        int size;
    } cases[] = {{BasicSprites::kWhite, 8}, {BasicSprites::kCircle, 64}};
    for (const auto& c : cases) {
        const SpriteInfo* info = library.Find(c.id);
        ASSERT_NE(info, nullptr) << c.id;
        EXPECT_EQ(info->width, c.size) << c.id;
        EXPECT_EQ(info->height, c.size) << c.id;
        EXPECT_EQ(info->normalizedPivot(), (Vector2{0.5f, 0.5f})) << c.id;
    }
}

TEST(BasicSprites, TheSquareIsOpaqueWhiteAndTheDiscWhiteInsideAndClearOutside) {
    SpriteLibrary library;
    BasicSprites::Register(library);
    const PixelBuffer& square = *library.Pixels(BasicSprites::kWhite);
    for (const Rgba8& p : square.pixels()) EXPECT_EQ(p, (Rgba8{255, 255, 255, 255}));
    const PixelBuffer& disc = *library.Pixels(BasicSprites::kCircle);
    EXPECT_EQ(disc.At(32, 32), (Rgba8{255, 255, 255, 255})) << "the centre";
    EXPECT_EQ(disc.At(32, 2).a, 255) << "just inside the edge";
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
        EXPECT_EQ(disc.At(x, y).a, 0) << x << "," << y;
    // A soft edge: some pixels are partly covered.
    int partial = 0;
    for (const Rgba8& p : disc.pixels()) partial += (p.a > 0 && p.a < 255) ? 1 : 0;
    EXPECT_GT(partial, 0);
}

}  // namespace
}  // namespace engine::test
