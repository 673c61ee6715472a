/*
 * Checks that PrivacyHelper keeps the opt-out choice in the preference store and posts
 * OnOptOutEvent when the choice is set to true. A listener counts the events while each test reads
 * the choice back through the helper, the live store or the saved file.
 */
#include "remote/PrivacyHelper.h"

#include <gtest/gtest.h>

#include "frame/EventCenter.h"
#include "remote/OnOptOutEvent.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {
namespace {

// Lives outside the fixture because the listener is a plain function; it outlasts a test, so SetUp
// sets it to zero.
int optOutEvents = 0;
void CountOptOut() {
    ++optOutEvents;
}

class PrivacyHelperTest : public test::RemoteEnvironmentTest {
  protected:
    void SetUp() override {
        RemoteEnvironmentTest::SetUp();
        optOutEvents = 0;
        EventCenter::RegisterEvent<OnOptOutEvent>(EventCallback(&CountOptOut));
    }
    void TearDown() override {
        // Built from the same function as at registration, so the listener does not stay behind
        // for later tests.
        EventCenter::UnregisterEvent<OnOptOutEvent>(EventCallback(&CountOptOut));
        RemoteEnvironmentTest::TearDown();
    }
};

TEST_F(PrivacyHelperTest, ANewInstallHasNotOptedOut) {
    EXPECT_FALSE(PrivacyHelper::Instance().IsOptOut());
}

TEST_F(PrivacyHelperTest, OptingOutPostsTheEventOncePerCallAndIsStoredAtOnce) {
    PrivacyHelper::Instance().SetIsOptOut(true);
    EXPECT_EQ(optOutEvents, 1);
    PrivacyHelper::Instance().SetIsOptOut(true);
    EXPECT_EQ(optOutEvents, 2);
    EXPECT_TRUE(PrivacyHelper::Instance().IsOptOut());

    // Saved without waiting for the engine's end: the file already holds it.
    const engine::PreferenceStore file(dataFolder_.path() / engine::PreferenceStore::kFileName);
    EXPECT_EQ(file.GetInt(PrivacyHelper::IS_OPT_OUT), 1);
}

TEST_F(PrivacyHelperTest, OptingBackInPostsNothing) {
    PrivacyHelper::Instance().SetIsOptOut(true);
    // Forgets the event of opting out, so the count below covers opting back in alone.
    optOutEvents = 0;
    PrivacyHelper::Instance().SetIsOptOut(false);
    EXPECT_EQ(optOutEvents, 0);
    EXPECT_FALSE(PrivacyHelper::Instance().IsOptOut());
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(engine::PreferenceStore::Instance().GetInt(PrivacyHelper::IS_OPT_OUT, -1), 0);
}

TEST_F(PrivacyHelperTest, AnyNonZeroStoredValueReadsAsOptedOut) {
    engine::PreferenceStore::Instance().SetInt(PrivacyHelper::IS_OPT_OUT, 5);
    EXPECT_TRUE(PrivacyHelper::Instance().IsOptOut());
}

}  // namespace
}  // namespace tovrin::test
