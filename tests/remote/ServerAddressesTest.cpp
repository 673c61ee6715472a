/*
 * Checks how server addresses are put together from the environment's hosts and from overrides set
 * at run time. ServerAddresses joins a host and a path, or deciphers the flight address; an
 * override in ServerOverrides takes the place of the host and leaves path and query alone.
 * Overrides are shared by the whole process, so the fixture clears them after each test.
 */
#include "remote/ServerAddresses.h"

#include <gtest/gtest.h>

#include "progress/AES.h"
#include "remote/ServerOverrides.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {
namespace {

class ServerAddressesTest : public test::RemoteEnvironmentTest {
  protected:
    void SetUp() override {
        RemoteEnvironmentTest::SetUp();
        environment_ = test::TestEnvironment();
        // This host ends in a slash and the log host does not, so the tests cover both ways of
        // joining with a path that starts with one.
        environment_.gameServicesHost = "https://services.tovrin.games/";
        environment_.logServerHost = "https://logs.tovrin.games";
        // Enciphered with the key of the same environment, because that key is used to decipher it
        // again.
        environment_.flightApi =
            AES::EncryptWithKey("https://flights.tovrin.games/quenloFlights/downloadFlight.php?v=2",
                                environment_.saveDataAesKey)
                .text.value_or("");
        // The base set-up installed the plain test environment, so the changed one has to be
        // installed over it.
        UseEnvironment(environment_);
    }
    void TearDown() override {
        ServerOverrides::Clear();
        RemoteEnvironmentTest::TearDown();
    }

    EnvironmentVariables environment_;
};

TEST_F(ServerAddressesTest, PathsGoOnTheEnvironmentsHosts) {
    EXPECT_EQ(ServerAddresses::GameServices("/quenloPlatform2/getCountryWithIP.php"),
              "https://services.tovrin.games/quenloPlatform2/getCountryWithIP.php");
    EXPECT_EQ(ServerAddresses::LogServer("/quenloPlatform/logToSql.php"),
              "https://logs.tovrin.games/quenloPlatform/logToSql.php");
    EXPECT_EQ(ServerAddresses::FlightApi(),
              "https://flights.tovrin.games/quenloFlights/downloadFlight.php?v=2");
}

// The flight address follows the game services override and keeps its path and ?v=2. An override
// may carry a path of its own: /staging stays in front of the log path.
TEST_F(ServerAddressesTest, OverridesReplaceTheHostOfEveryAddressKeepingThePaths) {
    ASSERT_TRUE(ServerOverrides::SetGameServicesHost("http://127.0.0.1:8080/"));
    ASSERT_TRUE(ServerOverrides::SetLogServerHost("http://localhost:9090/staging"));
    EXPECT_EQ(ServerAddresses::GameServices("/quenloLeaderboards/addScore.php"),
              "http://127.0.0.1:8080/quenloLeaderboards/addScore.php");
    EXPECT_EQ(ServerAddresses::FlightApi(),
              "http://127.0.0.1:8080/quenloFlights/downloadFlight.php?v=2");
    EXPECT_EQ(ServerAddresses::LogServer("/quenloPlatform/logToSql.php"),
              "http://localhost:9090/staging/quenloPlatform/logToSql.php");
    ServerOverrides::Clear();
    // Clearing brings back the environment's host, which is returned without its trailing slash.
    EXPECT_EQ(ServerAddresses::GameServicesHost(), "https://services.tovrin.games");
}

// Refused are a missing or foreign scheme, an empty host, a blank in the host, a query and an
// empty text. A refusal explains itself through the error argument and leaves no override set.
TEST_F(ServerAddressesTest, UnusableOverridesAreRefusedAndChangeNothing) {
    for (const char* url : {"127.0.0.1:8080", "ftp://host", "http://", "https:///path",
                            "http://host name", "http://host/?q=1", "file:///etc/passwd", ""}) {
        SCOPED_TRACE(url);
        std::string error;
        EXPECT_FALSE(ServerOverrides::SetGameServicesHost(url, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(ServerOverrides::GameServicesHost().has_value());
    }
}

TEST_F(ServerAddressesTest, AClearTextOverrideOffTheLoopbackIsWarnedAbout) {
    ASSERT_TRUE(ServerOverrides::SetGameServicesHost("http://127.0.0.1:8080"));
    // Has to come before the second override: the log is not cleared in between, so the order
    // shows which address caused the warning.
    EXPECT_FALSE(log_.Contains("not encrypted"));
    ASSERT_TRUE(ServerOverrides::SetGameServicesHost("http://staging.example.org"));
    EXPECT_TRUE(log_.Contains("not encrypted"));
    // The scheme is accepted in capitals too.
    ASSERT_TRUE(ServerOverrides::SetGameServicesHost("HTTPS://staging.example.org"));
}

// Three ways to fail: no setting, text that is no cipher text, and cipher text that deciphers to
// something other than a URL. The error must not repeat the setting, since it may end up in a log.
TEST_F(ServerAddressesTest, AFlightAddressThatDoesNotDecipherIsRefusedWithoutQuotingIt) {
    for (const std::string& setting :
         {std::string(""), std::string("plain-text-address"),
          AES::EncryptWithKey("not a url", environment_.saveDataAesKey).text.value_or("")}) {
        SCOPED_TRACE(setting);
        environment_.flightApi = setting;
        UseEnvironment(environment_);
        std::string error;
        EXPECT_FALSE(ServerAddresses::FlightApi(&error).has_value());
        EXPECT_FALSE(error.empty());
        // Searching for an empty text succeeds at position 0, so the check makes sense only for a
        // setting with content.
        if (!setting.empty()) {
            EXPECT_EQ(error.find(setting), std::string::npos);
        }
    }
}

TEST(ServerOverridesTest, ReplaceHostKeepsPathAndQuery) {
    EXPECT_EQ(ServerOverrides::ReplaceHost("https://a.b:8443/x/y.php?q=1", "http://h:1"),
              "http://h:1/x/y.php?q=1");
    EXPECT_EQ(ServerOverrides::ReplaceHost("https://a.b", "http://h"), "http://h");
    EXPECT_EQ(ServerOverrides::HostPart("https://a.b:8443/x"), "https://a.b:8443");
    EXPECT_EQ(ServerOverrides::HostPart("/relative"), "");
}

}  // namespace
}  // namespace tovrin::test
