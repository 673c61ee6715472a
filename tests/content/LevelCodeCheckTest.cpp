/*
 * Runs LevelCodeCheck over short level codes and pins the wording of its warnings. Check takes a
 * whole level code and returns one string per warning, HasTemplate decides whether an item can be
 * placed in a given group, and Describe puts an item into words. The tables run each row under
 * SCOPED_TRACE, so a failure names its row. Warnings are matched by substring, so rewording one in
 * the checker breaks the rows that quote it.
 */
#include "content/LevelCodeCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelItemTestSupport.h"

namespace tovrin::test {
namespace {

using ::testing::HasSubstr;

/// True when one of `warnings` contains `part`.
bool Mentions(const std::vector<std::string>& warnings, const std::string& part) {
    for (const auto& w : warnings) {
        if (w.find(part) != std::string::npos)
            return true;
    }
    return false;
}

// Used for failure output: one warning per line, to show what was reported instead.
std::string Joined(const std::vector<std::string>& warnings) {
    std::string text;
    for (const auto& w : warnings) text += w + "\n";
    return text;
}

TEST(LevelCodeCheckTest, AWellFormedLevelHasNoWarnings) {
    // Each column either has a single code, which is filled up with C0 and A0, or names P, C and A
    // itself, so the three layers stay equally long.
    for (const std::string code :
         {"PN(0):PN(1.5,s)|CC(3)|A0:PM(-1,1,l):PF(0.5):PS(2,1):PMS(0,0,0):PG(0)",
          "PN(0):PN(1)|C0|ATH(1):PG(0)"}) {
        SCOPED_TRACE(code);
        const auto warnings = LevelCodeCheck::Check(code);
        EXPECT_TRUE(warnings.empty()) << Joined(warnings);
    }
}

TEST(LevelCodeCheckTest, EachDesignerMistakeIsReported) {
    struct Case {
        std::string code;
        std::string warning;  // a part of the expected warning
    };
    // Other warnings may come with the expected one: the first two rows share a code that gives
    // two. There PN(0) adds a slot to P, C and A, PN(1)|CC(1) adds to P and C only, and PG(0) adds
    // to all three again, which makes P 3, C 3, A 2.
    const std::vector<Case> cases = {
        {"PN(0):PN(1)|CC(1):PG(0)", "column entry 2 \"PN(1)|CC(1)\" does not fill one slot"},
        {"PN(0):PN(1)|CC(1):PG(0)",
         "misaligned columns: the layers have different lengths "
         "(P 3, C 3, A 2)"},
        {"PN(0):CC(1):PG(0)",
         "column entry 2 \"CC(1)\" does not fill one slot of each of P, "
         "C and A (P 0, C 2, A 1)"},
        {"PN(0):PX(1):PG(0)", "unknown item code \"PX\" is skipped"},
        {"PN(0):PN 1 s:PG(0)", "unknown item code \"PN1s\" is skipped"},
        {"PN(0):XN(1):PG(0)", "group \"X\" is not read by level construction"},
        {"PN(0):PM(1,2):PG(0)",
         "slot 2 of P: moving 1 direction 2 m has no template in this layer; the layer stops "
         "there and its 1 later item(s) are never placed"},
        {"PN(0):PMS(1,1,3):PG(0)", "slot 2 of P: moving spike 1 direction 3 inverted"},
        {"PN(0):PN(1)|CN(1)|A0:PG(0)", "slot 2 of C: static 1 m has no template"},
        {"PN(0):PN(1)|C0|AC(1):PG(0)", "slot 2 of A: coin 1 has no template"},
        {"PN(0):PN(1)|CTH(1)|A0:PG(0)", "slot 2 of C: tutorial hand 1 has no template"},
        {"PN(0):PN(1)", "no goal platform in P: the level can never be won"},
        {"PN(0):PG(0):PN(1):PN(2)", "2 slot(s) of P after the goal platform (slot 2)"},
        {"PG(0)", "only 1 countable platform(s) in P"},
        {"PS(0,1):PG(0)", "only 1 countable platform(s) in P"},
        {"", "only 0 countable platform(s) in P"},
        {"PS(0,1):PN(0):PG(0)",
         "slot 1 of P is where the bird starts, but it holds spike 0 "
         "inverted"},
        {"P0:PN(0):PG(0)", "slot 1 of P is where the bird starts, but it holds space"},
        {"PN(0,\x1B[31m):PG(0)|C\xFF|A0", "\"PG(0)|C\\xFF|A0\""},  // escaped for the terminal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level code: \"" + c.code + "\"");
        const auto warnings = LevelCodeCheck::Check(c.code);
        EXPECT_TRUE(Mentions(warnings, c.warning)) << Joined(warnings);
    }
}

TEST(LevelCodeCheckTest, OnlyTheFirstStuckItemOfALayerIsReported) {
    // Direction 4 has no template in P, so the layer stops at slot 2 and the item in slot 3 gets
    // no warning.
    const auto warnings = LevelCodeCheck::Check("PN(0):PM(0,4):PM(0,5):PG(0)");
    EXPECT_TRUE(Mentions(warnings, "slot 2 of P")) << Joined(warnings);
    EXPECT_FALSE(Mentions(warnings, "slot 3 of P")) << Joined(warnings);
}

TEST(LevelCodeCheckTest, ACodeThatDoesNotParseRaisesLikeTheParser) {
    // PS needs an offset and a flag. Without the flag the parser's own error comes out of Check
    // instead of a warning.
    EXPECT_EQ(RaisedMessage([] { LevelCodeCheck::Check("PN(0):PS(1)"); }),
              std::string(LevelItem::ERROR_MISSING_ARGUMENT));
}

TEST(LevelCodeCheckTest, TemplatesFollowTheLayerTheItemIsIn) {
    struct Case {
        std::string group;
        LevelItem item;
        bool placeable;
    };
    // The group matters as much as the item: a coin fits P and C, a tutorial hand fits A but not
    // C, and even an empty slot is refused in group X.
    const std::vector<Case> cases = {
        {"P", expect::Platform(PlatformType::Static, 0, "x"), true},
        {"P", expect::Platform(PlatformType::Falling, 0, "x"), true},
        {"P", expect::Mover(0, MovementDirection::Horizontal), true},
        {"P", expect::Mover(0, MovementDirection::Vectircal), true},
        {"P", expect::Mover(0, MovementDirection::SlantUpperLeft), false},
        {"P", expect::MovingSpike(0, false, MovementDirection::SlantLowerRight), false},
        {"P", expect::Platform(PlatformType::KillingPlayer, 0), false},
        {"P", expect::Platform(PlatformType::Unset, 0), false},
        {"P", expect::Space(), true},
        {"P", expect::Marker(LevelItemType::Coin, 0), true},
        {"C", expect::Marker(LevelItemType::Coin, 0), true},
        {"C", expect::Space(), true},
        {"C", expect::Marker(LevelItemType::TutorialHand, 0), false},
        {"A", expect::Marker(LevelItemType::TutorialHand, 0), true},
        {"A", expect::Platform(PlatformType::Static, 0), false},
        {"X", expect::Space(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group + ": " + LevelCodeCheck::Describe(c.item));
        EXPECT_EQ(LevelCodeCheck::HasTemplate(c.group, c.item), c.placeable);
    }
}

TEST(LevelCodeCheckTest, DescriptionsNameKindHeightAndShape) {
    // A random item shows the word "random" in place of its height, and a goal shows no size mark.
    LevelItem random = expect::Platform(PlatformType::Falling, 0, "s");
    random.UseRandomOffset = true;
    EXPECT_EQ(LevelCodeCheck::Describe(random), "falling random s");
    EXPECT_EQ(LevelCodeCheck::Describe(expect::Mover(-1.5f, MovementDirection::Vectircal, "l")),
              "moving -1.5 vertical l");
    EXPECT_EQ(LevelCodeCheck::Describe(expect::Platform(PlatformType::Goal, 0.1f)), "goal 0.1");
    // A line feed in the size mark comes out as the four characters \x0A, which keeps the
    // description on one line.
    EXPECT_THAT(LevelCodeCheck::Describe(expect::Platform(PlatformType::Static, 0, "\n")),
                HasSubstr("\\x0A"));
}

TEST(LevelCodeCheckTest, WidthCountsCharactersNotBytes) {
    EXPECT_EQ(LevelCodeCheck::Width("P"), 1u);
    // Two bytes plus three bytes make two characters here. In the next check each malformed byte
    // counts as one.
    EXPECT_EQ(LevelCodeCheck::Width("\xC3\xA9\xE6\x97\xA5"), 2u);
    EXPECT_EQ(LevelCodeCheck::Width("\xFF\xFE"), 2u);
}

}  // namespace
}  // namespace tovrin::test
