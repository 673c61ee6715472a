/*
 * Checks the one-line JSON object that RunSummary builds from named contributor callbacks. Set
 * stores a callback under a key, and ToJsonLine joins the returned texts in the order in which the
 * keys were first set. The entries are reached through static calls, so each test relies on
 * starting with none left from another.
 */
#include "frame/RunSummary.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "frame/QoDebug.h"
#include "tests/frame/EnvironmentFixture.h"

namespace tovrin::test {
namespace {

class RunSummaryTest : public test::EnvironmentFixture {
  protected:
    engine::Engine engine_;
};

TEST_F(RunSummaryTest, KeysKeepTheirFirstPlaceAndValuesAreJson) {
    RunSummary::Set("frames", [] { return RunSummary::Number(120); });
    // The inner quotes must come out escaped, or the line would stop being valid JSON.
    RunSummary::Set("scenes", [] { return RunSummary::TextArray({"BootScene", "Game \"2\""}); });
    RunSummary::Set("level", [] { return RunSummary::Text("1-1"); });
    RunSummary::Set("frames", [] { return RunSummary::Number(7); });  // replaced in place
    RunSummary::Set("won", [] { return RunSummary::Boolean(true); });
    EXPECT_EQ(RunSummary::ToJsonLine(),
              R"({"frames":7,"scenes":["BootScene","Game \"2\""],"level":"1-1","won":true})");
    RunSummary::Remove("scenes");
    EXPECT_EQ(RunSummary::ToJsonLine(), R"({"frames":7,"level":"1-1","won":true})");
}

TEST_F(RunSummaryTest, ABrokenContributorGivesNullAndAWarning) {
    test::UseBuild(true, true, true);
    QoDebugCapture capture;
    RunSummary::Set("bad", [] { return std::string("{not json"); });
    RunSummary::Set("throws", []() -> std::string { throw std::runtime_error("boom"); });
    RunSummary::Set("ok", [] { return RunSummary::Number(1); });
    // A failing contributor costs only its own value: its key stays with null and later keys are
    // still written.
    EXPECT_EQ(RunSummary::ToJsonLine(), R"({"bad":null,"throws":null,"ok":1})");
    EXPECT_TRUE(capture.Contains("\"bad\" is not JSON"));
    EXPECT_TRUE(capture.Contains("\"throws\" failed: boom"));
}

TEST_F(RunSummaryTest, AnEmptySummaryIsAnEmptyObject) {
    EXPECT_EQ(RunSummary::ToJsonLine(), "{}");
}

}  // namespace
}  // namespace tovrin::test
