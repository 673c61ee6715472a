/*
 * Loads the EnvironmentVariables resource in place of the test environment and checks that its
 * settings can be used: keys to sign with, https addresses and a flight address that deciphers.
 * The checks go through ServerAddresses as well as the loaded record, so the resource has to be
 * installed as the current environment first.
 */
#include <gtest/gtest.h>

#include "engine/storage/Resources.h"
#include "frame/EnvironmentVariables.h"
#include "remote/ServerAddresses.h"
#include "remote/ServerOverrides.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {
namespace {

class ShippedEnvironmentTest : public test::RemoteEnvironmentTest {
  protected:
    void SetUp() override {
        RemoteEnvironmentTest::SetUp();
        const std::optional<std::string> text = engine::Resources::LoadText("EnvironmentVariables");
        // A fatal failure in SetUp keeps the test body from running, so no test works on an
        // environment that was not loaded.
        ASSERT_TRUE(text.has_value());
        std::optional<EnvironmentVariables> shipped = EnvironmentVariables::FromJsonText(*text);
        ASSERT_TRUE(shipped.has_value());
        shipped_ = *shipped;
        UseEnvironment(shipped_);
    }

    EnvironmentVariables shipped_;
};

// Every request must be signable, or it would be dropped with "Empty hash".
TEST_F(ShippedEnvironmentTest, EveryPlatformRecordCanSignRequests) {
    for (const PlatformData* platform : {&shipped_.android, &shipped_.ios}) {
        SCOPED_TRACE(platform == &shipped_.android ? "android" : "ios");
        EXPECT_FALSE(platform->appName.empty());
        EXPECT_FALSE(platform->publicKey.empty());
        // The private key is the three parts joined, so a single part may be empty as long as the
        // whole is not.
        EXPECT_FALSE(
            (platform->privateKey1 + platform->privateKey2 + platform->privateKey3).empty());
    }
}

TEST_F(ShippedEnvironmentTest, TheServersAreReachedOverHttpsAndTheFlightAddressDeciphers) {
    EXPECT_TRUE(ServerAddresses::GameServicesHost().starts_with("https://"));
    EXPECT_TRUE(ServerAddresses::LogServerHost().starts_with("https://"));
    std::string error;
    const std::optional<std::string> api = ServerAddresses::FlightApi(&error);
    ASSERT_TRUE(api.has_value()) << error;
    // The deciphered address must lie on the game services host, so the two settings have to be
    // changed together.
    EXPECT_EQ(*api, ServerAddresses::GameServices("/quenloFlights/downloadFlight.php"));
    EXPECT_EQ(shipped_.FlightApi().find("quenloFlights"), std::string::npos);  // enciphered
    EXPECT_FALSE(shipped_.AccountPassword().empty());
    EXPECT_TRUE(shipped_.TermsOfServiceUrl().starts_with("https://"));
    EXPECT_TRUE(shipped_.PrivacyPolicyUrl().starts_with("https://"));
}

}  // namespace
}  // namespace tovrin::test
