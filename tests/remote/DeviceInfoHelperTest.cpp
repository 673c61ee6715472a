#include "remote/DeviceInfoHelper.h"

#include <gtest/gtest.h>

#include "engine/device/NativeBridge.h"
#include "remote/AppInfoHelper.h"
#include "remote/ApplicationInfo.h"
#include "remote/LocationSystem.h"
#include "remote/SystemInfoHelper.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {
namespace {

using Os = EnvironmentRuntime::Os;

class DeviceInfoTest : public test::RemoteEnvironmentTest {
  protected:
    /// A new run (Engine) on that kind of device: the answers are worked out again.
    void RunOn(Os os, bool editor = false) {
        UseEnvironment(test::TestEnvironment(), editor, true, os);
        StartEngine();
    }
    static void AnswerRegion(std::string region) {
        engine::NativeBridge::RegisterClass(
            SystemInfoHelper::REGION_CLASS,
            engine::NativeMethodTable()
                .Add(SystemInfoHelper::REGION_METHOD,
                     [region](const engine::NativeArgs&) {
                         return engine::NativeCallResult::Success(engine::NativeValue(region));
                     })
                .Handler());
    }
};

TEST_F(DeviceInfoTest, TheEditorReportsItselfWhateverTheOs) {
    RunOn(Os::Android, /*editor=*/true);
    EXPECT_EQ(DeviceInfoHelper::GetDeviceType(), 1);
    EXPECT_EQ(DeviceInfoHelper::GetDeviceName(), "Vessen Editor");
    EXPECT_EQ(SystemInfoHelper::GetRegion(), "US");
    EXPECT_EQ(LocationSystem::GetCurrentLocation(), "us");
}

TEST_F(DeviceInfoTest, AnAndroidDeviceReportsType200AndItsModel) {
    RunOn(Os::Android);
    EXPECT_EQ(DeviceInfoHelper::GetDeviceType(), 200);
    EXPECT_EQ(DeviceInfoHelper::GetDeviceName(), engine::SystemInfo::deviceModel());
}

TEST_F(DeviceInfoTest, OtherPlatformsAreUnknown) {
    RunOn(Os::Desktop);
    EXPECT_EQ(DeviceInfoHelper::GetDeviceType(), 0);
    EXPECT_EQ(DeviceInfoHelper::GetDeviceName(), "Unknown Platform");
    EXPECT_EQ(SystemInfoHelper::GetApiLevel(), 0);
}

TEST_F(DeviceInfoTest, AnswersAreKeptForTheRun) {
    RunOn(Os::Android);
    EXPECT_EQ(DeviceInfoHelper::GetDeviceType(), 200);
    UseEnvironment(test::TestEnvironment(), true);  // the same run: the first answer stays
    EXPECT_EQ(DeviceInfoHelper::GetDeviceType(), 200);
    StartEngine();  // a new run in the editor
    EXPECT_EQ(DeviceInfoHelper::GetDeviceType(), 1);
}

TEST_F(DeviceInfoTest, AndroidRegionComesFromTheNativeHelperElseThePreference) {
    RunOn(Os::Android);
    AnswerRegion("NL");
    EXPECT_EQ(SystemInfoHelper::GetRegion(), "NL");
    EXPECT_EQ(LocationSystem::GetCurrentLocation(), "nl");

    RunOn(Os::Android);
    engine::NativeBridge::UnregisterClass(SystemInfoHelper::REGION_CLASS);  // the call fails
    engine::PreferenceStore::Instance().SetString(SystemInfoHelper::COUNTRY_CODE_KEY, "DE");
    EXPECT_EQ(SystemInfoHelper::GetRegion(), "DE");

    RunOn(Os::Android);
    engine::PreferenceStore::Instance().DeleteKey(SystemInfoHelper::COUNTRY_CODE_KEY);
    EXPECT_EQ(SystemInfoHelper::GetRegion(), "US");
}

TEST_F(DeviceInfoTest, IosRegionIsThePreferenceEvenWithANativeHelper) {
    RunOn(Os::iOS);
    AnswerRegion("NL");
    engine::PreferenceStore::Instance().SetString(SystemInfoHelper::COUNTRY_CODE_KEY, "JP");
    EXPECT_EQ(SystemInfoHelper::GetRegion(), "JP");
    EXPECT_EQ(SystemInfoHelper::GetOsVersion(), "");
}

TEST_F(DeviceInfoTest, OsVersionStopsAtTheFirstSpaceSlash) {
    RunOn(Os::Desktop, true);
    const std::string full = engine::SystemInfo::operatingSystem();
    EXPECT_EQ(SystemInfoHelper::GetOsVersion(), full.substr(0, full.find(" /")));
}

TEST_F(DeviceInfoTest, UdidIsTheAndroidIdOnAnAndroidDeviceAndTheEngineIdElsewhere) {
    RunOn(Os::Android);
    engine::NativeBridge::RegisterClass(
        ApplicationInfo::SECURE_SETTINGS_CLASS,
        engine::NativeMethodTable()
            .Add(ApplicationInfo::SECURE_SETTINGS_METHOD,
                 [](const engine::NativeArgs& args) {
                     const bool asksForAndroidId =
                         args.size() == 1 && args[0].AsString() == ApplicationInfo::ANDROID_ID;
                     return asksForAndroidId
                                ? engine::NativeCallResult::Success(engine::NativeValue("a1b2c3"))
                                : engine::NativeCallResult::Failure("unknown setting");
                 })
            .Handler());
    EXPECT_EQ(ApplicationInfo::Udid(), "a1b2c3");

    RunOn(Os::Android, /*editor=*/true);
    EXPECT_EQ(ApplicationInfo::Udid(), engine::SystemInfo::deviceUniqueIdentifier());
}

TEST_F(DeviceInfoTest, UdidFallsBackToTheEngineIdWhenTheAndroidIdCannotBeRead) {
    RunOn(Os::Android);
    EXPECT_EQ(ApplicationInfo::Udid(), engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(ApplicationInfo::Udid().size(), 32u);
}

TEST_F(DeviceInfoTest, VersionAndBuildFlagComeFromTheEngine) {
    EXPECT_EQ(ApplicationInfo::Version(), engine::Application::version());
    EXPECT_EQ(AppInfoHelper::GetAppVersion(), engine::Application::version());
    EXPECT_EQ(ApplicationInfo::BundleId(), engine::Application::identifier());
    UseEnvironment(test::TestEnvironment(), false, /*engineDebugBuild=*/false);
    EXPECT_FALSE(BuildInfo::IsDebugBuild());
    UseEnvironment(test::TestEnvironment(), false, /*engineDebugBuild=*/true);
    EXPECT_TRUE(BuildInfo::IsDebugBuild());
}

}  // namespace
}  // namespace tovrin::test
