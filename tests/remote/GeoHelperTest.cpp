/*
 * Tests the country lookup against the fixture's test server, with the clock fixed so that fields
 * taken from the time are exact. A good code goes to the callback and into the preference store,
 * which answers later lookups without a request. A failed transfer leaves the callback pending,
 * while a reply that cannot be used calls back with an empty code and stores nothing.
 */
#include "remote/GeoHelper.h"

#include <gtest/gtest.h>

#include "progress/DateTime.h"
#include "tests/remote/RemoteEngineTest.h"

namespace tovrin::test {
namespace {

using test::CannedReply;

constexpr const char* kGeoPath = "/quenloPlatform2/getCountryWithIP.php";
// With 10,000 ticks to the millisecond this is 638000000000123 ms, and the remainder by 1000 is
// 123.
constexpr std::int64_t kFixedTicks = 638'000'000'000'123'0000;  // its millisecond part is 123

class GeoHelperTest : public test::RemoteEngineTest {
  protected:
    void SetUp() override {
        RemoteEngineTest::SetUp();
        DateTime::SetClockOverride([] { return kFixedTicks; });
    }
    void TearDown() override {
        // The override is static state; left in place, the frozen clock could reach later tests.
        DateTime::SetClockOverride(nullptr);
        RemoteEngineTest::TearDown();
    }

    /// Asks for the country and runs until the request is over.
    void Ask() {
        GeoHelper::Instance().GetCounrtyCode([this](const std::string& code) {
            ++calls_;
            code_ = code;
        });
        // A failed ASSERT here leaves Ask, not the test that called it.
        ASSERT_TRUE(RunUntilIdle());
        engine_->RunFrames(2);
    }
    static std::string Stored() {
        // The fallback tells "nothing stored" apart from a stored empty string.
        return engine::PreferenceStore::Instance().GetString(GeoHelper::CACHED_COUNTRY_CODE,
                                                             "<none>");
    }

    int calls_ = 0;
    std::string code_ = "<unset>";
};

TEST_F(GeoHelperTest, AsksTheServerOnceAndThenAnswersFromTheStore) {
    server_.Answer(kGeoPath,
                   {200, R"({"status":"ok","result":{"countryCode":"NL"},"timestamp":1})"});
    Ask();
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(code_, "NL");
    EXPECT_EQ(Stored(), "NL");
    ASSERT_EQ(server_.RequestCount(), 1u);
    const auto fields = server_.Requests().front().fields;
    // The lower bound leaves room for further fields behind the three checked here.
    ASSERT_GE(fields.size(), 3u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"appName", "tovrin-test"}));
    // The ipAddress field carries the tick count as text, and timestamp carries just the
    // millisecond part.
    EXPECT_EQ(fields[1],
              (std::pair<std::string, std::string>{"ipAddress", std::to_string(kFixedTicks)}));
    EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"timestamp", "123"}));
    EXPECT_FALSE(GeoHelper::Instance().HasPendingCallback());

    Ask();  // answered at once, no second request
    EXPECT_EQ(calls_, 2);
    EXPECT_EQ(server_.RequestCount(), 1u);
}

TEST_F(GeoHelperTest, ATransferFailureKeepsTheCallbackWithoutCallingIt) {
    server_.Answer(kGeoPath, {503, "busy"});
    Ask();
    EXPECT_EQ(calls_, 0);
    EXPECT_TRUE(GeoHelper::Instance().HasPendingCallback());
    EXPECT_TRUE(log_.Contains("GEO> Get country code failed: 503:"));
    EXPECT_EQ(Stored(), "<none>");
}

TEST_F(GeoHelperTest, AnUnreadableReplyCallsBackEmptyAndStoresNothing) {
    // All of these arrive with status 200, so the transfer succeeds and the content decides. A
    // string is not enough: it must also look like a country code, or it is neither stored nor
    // passed on.
    const std::string replies[] = {
        "not json",
        R"({"status":"ok","result":{},"timestamp":1})",
        R"({"status":"ok","result":{"countryCode":7},"timestamp":1})",
        R"({"status":"ok","result":{"countryCode":"<script>alert(1)</script>"},"timestamp":1})",
        R"({"status":"ok","result":null,"timestamp":1})",
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        calls_ = 0;
        log_.Clear();
        // Each round reaches the server only because the one before stored nothing; a stored code
        // would answer Ask by itself.
        server_.Answer(kGeoPath, {200, reply});
        Ask();
        EXPECT_EQ(calls_, 1);
        EXPECT_EQ(code_, "");
        EXPECT_TRUE(log_.Contains("GEO> Get country code failed, result = "));
        EXPECT_EQ(Stored(), "<none>");
        EXPECT_FALSE(GeoHelper::Instance().HasPendingCallback());
    }
}

}  // namespace
}  // namespace tovrin::test
