// The bot's flight control on small levels built from level codes: it reaches the goal
// without a failed landing on every kind of platform and past every kind of spike, lands
// perfectly on most still platforms, and taps the same frames when the same level is played
// twice.

#include <gtest/gtest.h>

#include "tests/tools/BotFixture.h"

namespace tovrin::test {
using namespace tovrin::autoplay;
namespace {

struct LevelCase {
    const char* name;
    const char* code;
    /// Landings that must be perfect, at least.
    int minPerfect;
};

class FlightControllerTest : public BotFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(FlightControllerTest, ReachesTheGoalWithoutAFailedLanding) {
    const LevelCase& level = GetParam();
    SCOPED_TRACE(level.code);
    BuildLevel(level.code);
    EXPECT_TRUE(Play(60 * 90)) << "landings " << landings.size();
    EXPECT_EQ(Count(PlatformLandedState::Failed), 0);
    EXPECT_FALSE(player_->IsDead());
    EXPECT_GE(Count(PlatformLandedState::Perfect), level.minPerfect);
}

const LevelCase kLevels[] = {
    {"StillSteps", "PN(0):PN(0):PN(0.5):PN(-0.5):PN(1):PN(2):PN(0):PG(0)", 5},
    {"SmallAndLarge", "PN(0):PN(0,s):PN(0.5,l):PN(-1,s):PN(0,l):PG(0)", 3},
    {"Gaps", "PN(0):PN(0):P0:PN(0):PN(1):P0:PN(0):P0:PN(-1):PG(0)", 3},
    {"HorizontalMovers", "PN(0):PN(0):PM(0):PN(0):PM(0.5,0,s):PN(0.5):PM(0,0,l):PN(0):PG(0)", 2},
    {"VerticalMovers", "PN(0):PN(0):PM(0,1):PN(0.5):PM(1,1,s):PN(1):PM(0.5,1):PN(0):PG(0)", 2},
    {"FallingChain", "PN(0):PF(0):PF(0.5):PF(0,s):PN(0):P0:PF(0):PN(0):PG(0)", 3},
    {"UprightAndHangingSpikes", "PN(0):PN(0):PS(-1.5,0):PN(0):PS(5,1):PN(0):PS(0,0):PN(0):PG(0)",
     2},
    {"MovingSpikes",
     "PN(0):PN(0):PMS(-1.5,0,0):PN(0):PMS(-2.5,0,1):PN(0.5):PMS(-1,0,0):PN(0):PG(0)", 2},
};

INSTANTIATE_TEST_SUITE_P(Levels, FlightControllerTest, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return std::string(info.param.name);
                         });

class FlightControllerDeterminismTest : public BotFixture {};

TEST_F(FlightControllerDeterminismTest, TheSameLevelGivesTheSameTaps) {
    const char* code = "PN(0):PN(0):PM(0):P0:PN(0.5):PF(0):PS(-1.5,0):PN(0):PG(0)";
    std::vector<engine::InputEventRecord> first;
    {
        BuildLevel(code);
        engine::InputSystem::StartRecording();
        ASSERT_TRUE(Play(60 * 60));
        first = engine::InputSystem::recording();
        engine::InputSystem::StopRecording();
    }
    ASSERT_FALSE(first.empty());
    RestartEngine();
    BuildLevel(code);
    engine::InputSystem::StartRecording();
    ASSERT_TRUE(Play(60 * 60));
    EXPECT_EQ(engine::InputSystem::recording(), first);
    engine::InputSystem::StopRecording();
}

}  // namespace
}  // namespace tovrin::test
