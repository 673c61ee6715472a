// World records, the world level-list parser and HTML colours.

#include "content/levels/WorldDefinition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/levels/HtmlColor.h"
#include "content/levels/WorldsConfigParser.h"
#include "frame/ExceptionThrower.h"

namespace tovrin::test {
namespace {

/// Switches the error raiser off for one test and back on afterwards.
class RaiserOff {
  public:
    // The switch is static and outlives the test, so the destructor turns it on again even when a
    // failed ASSERT leaves the test early. It sets true rather than the earlier value, so guards
    // must not be nested.
    RaiserOff() { ExceptionThrower::SetIsEnabled(false); }
    ~RaiserOff() { ExceptionThrower::SetIsEnabled(true); }
};

std::string Describe(const engine::Color& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

TEST(HtmlColor, ReadsHexFormsAndNames) {
    struct Case {
        std::string text;
        engine::Color expected;
    };
    // Hex 80 is 128 of 255, about 0.502 and not exactly one half. The named colours teal and grey
    // use the same channel value.
    const float half = 128.0f / 255.0f;
    // Short forms double each digit: #F008 reads as FF, 00, 00, 88, so its alpha is 136/255.
    // Without alpha digits the colour is opaque, and names match in either case.
    const std::vector<Case> cases{
        {"#FF0000", {1, 0, 0, 1}},
        {"#ff000080", {1, 0, 0, half}},
        {"#F00", {1, 0, 0, 1}},
        {"#F008", {1, 0, 0, 136.0f / 255.0f}},
        {"#7EC850", {126.0f / 255, 200.0f / 255, 80.0f / 255, 1}},
        {"teal", {0, half, half, 1}},
        {"Red", {1, 0, 0, 1}},
        {"LIGHTBLUE", {173.0f / 255, 216.0f / 255, 230.0f / 255, 1}},
        {"grey", {half, half, half, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("colour text \"" + c.text + "\"");
        const std::optional<engine::Color> color = HtmlColor::TryParse(c.text);
        ASSERT_TRUE(color.has_value());
        EXPECT_FLOAT_EQ(color->r, c.expected.r) << Describe(*color);
        EXPECT_FLOAT_EQ(color->g, c.expected.g) << Describe(*color);
        EXPECT_FLOAT_EQ(color->b, c.expected.b) << Describe(*color);
        EXPECT_FLOAT_EQ(color->a, c.expected.a) << Describe(*color);
    }
}

TEST(HtmlColor, RefusesTextThatIsNoColour) {
    // Three, four, six or eight digits make a colour, so five, seven and ten are refused. Spaces
    // are not trimmed, a name must match as a whole ("reddish" is not "red"), and hex digits need
    // their leading #.
    for (const std::string text : {"", "#", "#12", "#12345", "#1234567", "#GG0000", "FF0000",
                                   "gray ", " red", "reddish", "#FF0000FF00"}) {
        EXPECT_FALSE(HtmlColor::TryParse(text).has_value()) << "\"" << text << "\"";
    }
}

TEST(WorldDefinition, StartsWithoutLevelsAndKeepsItsFields) {
    const WorldDefinition world(7, 2, "Canyon", true, "#E0894A", "002");
    EXPECT_EQ(world.WorldID, 7);
    EXPECT_EQ(world.WorldOrder, 2);
    EXPECT_EQ(world.WorldName, "Canyon");
    EXPECT_TRUE(world.IsEnable);
    EXPECT_EQ(world.ColorString, "#E0894A");
    EXPECT_EQ(world.Background, "002");
    EXPECT_EQ(world.LevelCount(), 0);
}

TEST(WorldDefinition, ReplacesItsLevelList) {
    WorldDefinition world(1, 1, "Meadow", true, "white", "001");
    // The list form and the pointer form below both replace the old list instead of adding to it,
    // and keep the given order: 3, 1, 2 stays unsorted.
    world.UpdateLevelList({3, 1, 2});
    EXPECT_EQ(world.Levels, (std::vector<std::int32_t>{3, 1, 2}));
    const std::vector<std::int32_t> other{9};
    world.UpdateLevelList(&other);
    EXPECT_EQ(world.Levels, other);
    EXPECT_EQ(world.LevelCount(), 1);
}

TEST(WorldDefinition, RefusesAMissingLevelList) {
    WorldDefinition world(1, 1, "Meadow", true, "white", "001");
    world.UpdateLevelList({4, 5});
    try {
        // The missing list has to be refused before the old one is cleared, so levels 4 and 5 are
        // still there after the exception.
        world.UpdateLevelList(nullptr);
        FAIL() << "a missing list was accepted";
    } catch (const GameException& error) {
        EXPECT_EQ(std::string(error.what()), WorldDefinition::ERROR_NULL_LEVEL_SETUP);
    }
    EXPECT_EQ(world.Levels, (std::vector<std::int32_t>{4, 5}));
    // Created after the throwing half, which needs the raiser on. From here the same call returns
    // quietly, and the old list must survive that path too.
    RaiserOff off;
    world.UpdateLevelList(nullptr);
    EXPECT_EQ(world.Levels, (std::vector<std::int32_t>{4, 5}));
}

TEST(WorldDefinition, ColoursItselfOrFallsBackToWhite) {
    WorldDefinition red(1, 1, "", true, "#FF000080", "");
    const engine::Color color = red.WorldColor();
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.g, 0.0f);
    EXPECT_NEAR(color.a, 0.5f, 0.01f);
    // Unreadable colour text is not an error for a world: no exception is raised and the answer is
    // white.
    for (const std::string text : {"", "not a colour", "#12"}) {
        const WorldDefinition world(1, 1, "", true, text, "");
        EXPECT_EQ(world.WorldColor(), engine::Color::white()) << "\"" << text << "\"";
    }
}

TEST(WorldsConfigParser, ReadsIdsInOrderDroppingEmptyPieces) {
    struct Case {
        std::string text;
        std::vector<std::int32_t> expected;
    };
    // Empty pieces vanish, spaces and tabs around a number are ignored, signs are accepted, and
    // repeated ids stay: "2,2,1" gives three entries. The last case is the largest value that
    // fits.
    const std::vector<Case> cases{
        {"3, 4,,5", {3, 4, 5}},
        {"", {}},
        {",,", {}},
        {"7", {7}},
        {"2,2,1", {2, 2, 1}},
        {" 10 ,\t11", {10, 11}},
        {"-1,+2", {-1, 2}},
        {"2147483647", {2147483647}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorldsConfigParser::Parse(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

TEST(WorldsConfigParser, RefusesPiecesThatAreNoInteger) {
    struct Case {
        std::string text;
        std::string_view message;
    };
    // A piece holding just a space is not empty, so "1, ,2" fails where "1,,2" would pass.
    // 2147483648 is one above the largest std::int32_t and gets the range message, not the format
    // one.
    const std::vector<Case> cases{
        {"1,x,3", WorldsConfigParser::ERROR_NOT_AN_INTEGER},
        {"1.5", WorldsConfigParser::ERROR_NOT_AN_INTEGER},
        {"1, ,2", WorldsConfigParser::ERROR_NOT_AN_INTEGER},
        {"1;2", WorldsConfigParser::ERROR_NOT_AN_INTEGER},
        {"2147483648", WorldsConfigParser::ERROR_OUT_OF_RANGE},
        {"-99999999999", WorldsConfigParser::ERROR_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        try {
            WorldsConfigParser::Parse(c.text);
            // Reached when Parse did not throw. Unlike FAIL, ADD_FAILURE does not leave the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const GameException& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(WorldsConfigParser, SkipsBadPiecesWhenTheRaiserIsOff) {
    RaiserOff off;
    // The bad piece is dropped by itself and parsing goes on behind it, so 3 is still read after
    // x.
    EXPECT_EQ(WorldsConfigParser::Parse("1,x,3"), (std::vector<std::int32_t>{1, 3}));
}

}  // namespace
}  // namespace tovrin::test
