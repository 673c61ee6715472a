#include "remote/BuiltInFlight.h"

#include <gtest/gtest.h>

#include "remote/FlightServerResponseParser.h"
#include "remote/FlightTables.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {
namespace {

class BuiltInFlightTest : public test::RemoteEnvironmentTest {};

// The copy is generated from assets/flight at build time; it must be a reply the game reads.
TEST_F(BuiltInFlightTest, TheBuiltInCopyIsAReadableFlightWithTheGameConfigTable) {
    std::int32_t flight = -1;
    std::string hash = "x";
    const FlightDataMap tables =
        FlightServerResponseParser::ParseFlight(BuiltInFlightReply(), flight, hash);
    EXPECT_EQ(flight, 0);
    EXPECT_EQ(hash, "");
    ASSERT_NE(tables.Find(FlightTables::GAME_CONFIG), nullptr);
    EXPECT_GT((*tables.Find(FlightTables::GAME_CONFIG))->Count(), 0u);
    EXPECT_FALSE(log_.Contains("Primary key not found"));
}

}  // namespace
}  // namespace tovrin::test
