/*
 * Checks how level items are built and read: the defaults of a fresh item, the integers behind the
 * enumerations, the item each factory makes from its text arguments, and the height an item
 * reports. Factory results are compared with items from the expect helpers, which set the fields
 * directly, so text parsing and expectation take separate routes. The plain tests run without an
 * engine, while the height tests use a fixture that owns one. The random source and the exception
 * switch are static state that outlives a single item, so a new engine or a guard object has to
 * put them back.
 */
#include "content/LevelItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelItemTestSupport.h"
#include "engine/core/Engine.h"

namespace tovrin::test {
namespace {

TEST(LevelItemTest, AFreshItemHoldsTheDocumentedDefaults) {
    const LevelItem item;
    EXPECT_EQ(item.LevelItemType, LevelItemType::Platform);
    EXPECT_FALSE(item.CanKillPlayer);
    EXPECT_EQ(item.PlatformType, PlatformType::Static);
    EXPECT_FALSE(item.IsInverted);
    EXPECT_EQ(item.Size, "m");
    EXPECT_EQ(item.Direction, MovementDirection::Vectircal);  // unlike the "M" code's default
    EXPECT_FALSE(item.UseRandomOffset);
    EXPECT_EQ(item.VerticalOffset_, 0.0f);
    EXPECT_FALSE(item.IsCountable);
}

// Pins the integers behind the names, so an edit that shifts them fails here even though code that
// uses only the names still compiles. Unset lies below zero, so a platform type cannot serve as an
// array index without a check.
TEST(LevelItemTest, EnumerationsKeepTheirNumericValues) {
    EXPECT_EQ(static_cast<int>(LevelItemType::Random), 0);
    EXPECT_EQ(static_cast<int>(LevelItemType::Space), 2);
    EXPECT_EQ(static_cast<int>(LevelItemType::TutorialHand), 101);
    EXPECT_EQ(static_cast<int>(PlatformType::Unset), -1);
    EXPECT_EQ(static_cast<int>(PlatformType::KillingPlayer), 4);
    EXPECT_EQ(static_cast<int>(PlatformType::Goal), 5);
    EXPECT_EQ(static_cast<int>(MovementDirection::Vectircal), 1);
    EXPECT_EQ(static_cast<int>(MovementDirection::SlantLowerLeft), 5);
}

TEST(LevelItemTest, FactoriesBuildTheItemOfTheirCode) {
    using Args = LevelItem::Arguments;
    struct Case {
        std::string name;
        LevelItem made;
        LevelItem expected;
    };
    // Arguments are text and go by position, with the offset first. What follows depends on the
    // code: "N" takes a size next, "M" a direction and then a size, "S" an inverted flag, and "MS"
    // an inverted flag and then a direction. So {"1", "0", "1"} for "MS" gives offset 1, not
    // inverted, vertical. Left-out sizes become "m", and a left-out "M" direction becomes
    // Horizontal.
    const std::vector<Case> cases = {
        {"N", LevelItem::CreateNormalPlatform(Args{"2", "l"}),
         expect::Platform(PlatformType::Static, 2.0f, "l")},
        {"F", LevelItem::CreateFallingPlatform(Args{"-1"}),
         expect::Platform(PlatformType::Falling, -1.0f)},
        {"M", LevelItem::CreateMovingPlatform(Args{"1"}),
         expect::Mover(1.0f, MovementDirection::Horizontal)},
        {"M vertical small", LevelItem::CreateMovingPlatform(Args{"1", "1", "s"}),
         expect::Mover(1.0f, MovementDirection::Vectircal, "s")},
        {"G", LevelItem::CreateGoalPlatform(Args{"4"}), expect::Platform(PlatformType::Goal, 4.0f)},
        {"0", LevelItem::CreateSpace(), expect::Space()},
        {"S", LevelItem::CreateSpike(Args{"1", "1"}), expect::Spike(1.0f, true)},
        {"MS", LevelItem::CreateMovingSpike(Args{"1", "0", "1"}),
         expect::MovingSpike(1.0f, false, MovementDirection::Vectircal)},
        {"C", LevelItem::CreateCoin(Args{"3"}), expect::Marker(LevelItemType::Coin, 3.0f)},
        {"TH", LevelItem::CreateTutorialHand(Args{"-2"}),
         expect::Marker(LevelItemType::TutorialHand, -2.0f)},
        {"CreatePlatform(Falling)", LevelItem::CreatePlatform(PlatformType::Falling),
         expect::Platform(PlatformType::Falling, 0.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.made, c.expected);
    }
}

// Relies on the exception switch being on, because the message can only be read from a raised
// GameException.
TEST(LevelItemTest, FactoriesReportAMissingRequiredArgument) {
    using Args = LevelItem::Arguments;
    const std::string missing(LevelItem::ERROR_MISSING_ARGUMENT);
    EXPECT_EQ(RaisedMessage([] { LevelItem::CreateNormalPlatform(Args{}); }), missing);
    // One argument is not enough for either kind of spike: the inverted flag has no fallback,
    // unlike the direction of a moving platform.
    EXPECT_EQ(RaisedMessage([] { LevelItem::CreateSpike(Args{"1"}); }), missing);
    EXPECT_EQ(RaisedMessage([] { LevelItem::CreateMovingSpike(Args{"1"}); }), missing);
    EXPECT_EQ(RaisedMessage([] { LevelItem::CreateTutorialHand(Args{}); }), missing);
    // A space takes no arguments, so nothing can be missing; the empty string stands for "nothing
    // raised".
    EXPECT_EQ(RaisedMessage([] { LevelItem::CreateSpace(); }), "");
}

TEST(LevelItemTest, CreateAccessoryIsNotImplemented) {
    EXPECT_EQ(RaisedMessage([] { LevelItem::CreateAccessory(); }),
              std::string(LevelItem::ERROR_NOT_IMPLEMENTED));
    // From here to the end of the test errors are not raised, and the same call reports failure
    // through an empty optional instead. The guard has to come after the first expectation, which
    // needs the exception.
    ExceptionThrowerSwitch off(false);
    EXPECT_FALSE(LevelItem::CreateAccessory().has_value());
}

TEST(LevelItemTest, GetArgFallsBackToTheDefaultPastTheEnd) {
    const LevelItem::Arguments args{"a", "b"};
    EXPECT_EQ(LevelItem::GetArg(args, 0, "x"), "a");
    EXPECT_EQ(LevelItem::GetArg(args, 1, "x"), "b");
    // Index 2 equals the size of the list, the first position past the end.
    EXPECT_EQ(LevelItem::GetArg(args, 2, "x"), "x");
    EXPECT_EQ(LevelItem::GetArg({}, 0, "m"), "m");
}

TEST(LevelItemTest, ShouldShowVecticalOffsetForPlatformsAndCoinsOnly) {
    struct Case {
        LevelItemType type;
        bool shows;
    };
    for (const Case c : {Case{LevelItemType::Platform, true}, Case{LevelItemType::Coin, true},
                         Case{LevelItemType::Space, false}, Case{LevelItemType::Random, false},
                         Case{LevelItemType::TutorialHand, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Starts from the defaults each time and changes the type alone, so the answer can depend
        // on nothing else.
        LevelItem item;
        item.LevelItemType = c.type;
        EXPECT_EQ(item.ShouldShowVecticalOffset_(), c.shows);
    }
}

TEST(LevelItemTest, UpdateItemToSpawnablePlatformMakesItStatic) {
    // Begins as a Moving platform, so the Static type seen afterwards must come from the call.
    LevelItem item = expect::Mover(1.0f, MovementDirection::Vectircal);
    item.UpdateItemToSpawnablePlatform();
    EXPECT_EQ(item.PlatformType, PlatformType::Static);
    EXPECT_EQ(item.Direction, MovementDirection::Vectircal);  // nothing else changes
}

/// Random heights come from the live engine, so each test brings its own.
class LevelItemRandomTest : public ::testing::Test {
  protected:
    // Both switches are off so that scenes and start hooks registered elsewhere in the program
    // take no part in these tests.
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        return settings;
    }
    /// `count` default heights of a random-offset item, drawn in order.
    static std::vector<float> DefaultHeights(int count) {
        // A fresh item is already a Platform, a type whose height is not forced to zero, so
        // setting the flag is enough to make every read a new draw.
        LevelItem item;
        item.UseRandomOffset = true;
        std::vector<float> heights;
        for (int i = 0; i < count; ++i) heights.push_back(item.VerticalOffset());
        return heights;
    }

    // Held by pointer so that a test can destroy the engine and build another halfway through.
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(Settings());
};

TEST_F(LevelItemRandomTest, VerticalOffsetIsZeroForSpacesAndTheStoredValueOtherwise) {
    // The type outranks both other settings: a stored 5 and the random flag still read as 0 on a
    // space.
    LevelItem space = expect::Space();
    space.VerticalOffset_ = 5.0f;
    space.UseRandomOffset = true;
    EXPECT_EQ(space.VerticalOffset(), 0.0f);
    EXPECT_EQ(expect::Platform(PlatformType::Static, 1.5f).VerticalOffset(), 1.5f);
    EXPECT_EQ(expect::Marker(LevelItemType::Coin, -2.0f).VerticalOffset(), -2.0f);
}

TEST_F(LevelItemRandomTest, ARandomOffsetIsDrawnBetweenMinusThreeAndThreeOnEveryRead) {
    std::vector<std::pair<float, float>> requested;
    float next = 0.5f;
    // Adds 1 before returning, so the draws are 1.5 and then 2.5. The lambda refers to two locals
    // and must not be called after this test ends.
    LevelItem::SetRandomRange([&](float min, float max) {
        requested.emplace_back(min, max);
        return next += 1.0f;
    });
    LevelItem item = expect::Platform(PlatformType::Static, 1.0f);
    // With the flag set the stored offset of 1 is ignored, not added: the reads give exactly the
    // drawn 1.5 and 2.5, and each read asks the source again.
    item.UseRandomOffset = true;
    EXPECT_EQ(item.VerticalOffset(), 1.5f);
    EXPECT_EQ(item.VerticalOffset(), 2.5f);
    EXPECT_EQ(requested, (std::vector<std::pair<float, float>>{{-3.0f, 3.0f}, {-3.0f, 3.0f}}));
}

TEST_F(LevelItemRandomTest, TheDefaultRandomSourceStaysInRange) {
    LevelItem item;
    item.UseRandomOffset = true;
    bool varied = false;
    const float first = item.VerticalOffset();
    // ASSERT ends the test at the first value out of range. One value unlike the first is enough
    // to show that the source is not constant.
    for (int i = 0; i < 2000; ++i) {
        const float value = item.VerticalOffset();
        ASSERT_GE(value, -3.0f);
        ASSERT_LE(value, 3.0f);
        varied = varied || value != first;
    }
    EXPECT_TRUE(varied);
}

TEST_F(LevelItemRandomTest, EveryEngineDrawsTheSameDefaultHeightsAgain) {
    const std::vector<float> first = DefaultHeights(5);
    // If this source survived into the next engine, all five heights there would be 1.
    LevelItem::SetRandomRange([](float, float) { return 1.0f; });
    // Destroys the old engine before the new one is built. Assigning straight away would construct
    // the second while the first was still alive.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(Settings());
    EXPECT_EQ(DefaultHeights(5), first) << "neither the draws nor the source carry over";
}

}  // namespace
}  // namespace tovrin::test
