/*
 * Checks the environment settings: their defaults, how JSON text overrides them, and how the
 * runtime decides the platform and the debug state. Parsing starts from the defaults and replaces
 * single fields, so a value of the wrong type costs only that field, while text that is not an
 * object is refused as a whole. The current environment and the runtime are shared by all code, so
 * tests that replace them rely on EnvironmentFixture to put them back.
 */
#include "frame/EnvironmentVariables.h"

#include <gtest/gtest.h>

#include "engine/storage/Resources.h"
#include "frame/QoDebug.h"
#include "tests/frame/EnvironmentFixture.h"

namespace tovrin::test {
namespace {

using EnvironmentVariablesTest = test::EnvironmentFixture;

TEST_F(EnvironmentVariablesTest, ANewAssetHasTheDocumentedDefaults) {
    // Built directly and not taken from Current(), so the shipped resource has no influence on
    // these values.
    const EnvironmentVariables e;
    EXPECT_EQ(e.editorPlatformSetting, Quenlo::Platform::Android);
    EXPECT_TRUE(e.isDebugBuild);
    EXPECT_TRUE(e.ShouldLogDebugInfo());
    EXPECT_TRUE(e.ShouldEncryptSaveData());
    EXPECT_FALSE(e.EnableFlightLastHash());
    EXPECT_FALSE(e.TestLocalyticsLogging());
    EXPECT_EQ(e.Android(), PlatformData{});
    EXPECT_EQ(e.iOS(), PlatformData{});
    EXPECT_EQ(e.AdsFlightTable(), "");
    EXPECT_EQ(e.LoggingTcrFlightColumn(), "");
}

TEST_F(EnvironmentVariablesTest, TheShippedResourceCarriesTheDefaultsAndTheSaveSecrets) {
    const std::optional<std::string> text = engine::Resources::LoadText("EnvironmentVariables");
    ASSERT_TRUE(text.has_value());
    const std::optional<EnvironmentVariables> e = EnvironmentVariables::FromJsonText(*text);
    ASSERT_TRUE(e.has_value());
    EXPECT_TRUE(e->isDebugBuild);
    EXPECT_TRUE(e->debugLog);
    EXPECT_TRUE(e->encryptSaveData);
    // 32 bytes is the key length of AES-256. Only the length and the presence of the secrets are
    // checked, so a failure does not print them.
    EXPECT_EQ(e->SaveDataAesKey().size(), 32u);
    EXPECT_FALSE(e->SaveGamePassword().empty());
}

TEST_F(EnvironmentVariablesTest, JsonOverridesTheDefaultsFieldByField) {
    // The number 1 selects iOS. The nested "ios" object fills two of that platform's fields and
    // must leave the Android data alone.
    const auto e = EnvironmentVariables::FromJsonText(R"({
        "editorPlatformSetting": 1, "debugLog": false, "enableFlightLastHash": true,
        "testId": "abc", "rateMeFlightColumn": "col",
        "ios": {"appName": "birdy", "privateKey2": "k2"}})");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->editorPlatformSetting, Quenlo::Platform::iOS);
    EXPECT_FALSE(e->ShouldLogDebugInfo());
    EXPECT_TRUE(e->EnableFlightLastHash());
    EXPECT_TRUE(e->ShouldEncryptSaveData());  // untouched default
    EXPECT_EQ(e->TestId(), "abc");
    EXPECT_EQ(e->RateMeFlightColumn(), "col");
    EXPECT_EQ(e->iOS().appName, "birdy");
    EXPECT_EQ(e->iOS().privateKey2, "k2");
    EXPECT_EQ(e->Android().appName, "");
}

TEST_F(EnvironmentVariablesTest, OtherTextSettingsAreKeptByKey) {
    const auto e = EnvironmentVariables::FromJsonText(
        R"({"supportMail": "help@example.org", "testId": "t", "count": 3})");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->Setting("supportMail"), "help@example.org");
    // The second argument is returned when the key is absent. Without it the answer is an empty
    // text, which the next two checks get although both keys are in the JSON.
    EXPECT_EQ(e->Setting("logServerHost", "fallback"), "fallback");
    EXPECT_EQ(e->Setting("count"), "");   // not a text value
    EXPECT_EQ(e->Setting("testId"), "");  // a field, read through TestId()
    EXPECT_EQ(e->TestId(), "t");
}

struct BadFieldCase {
    const char* json;
    const char* ignoredKey;
};

TEST_F(EnvironmentVariablesTest, WrongTypesKeepTheDefaultAndNameOnlyTheKey) {
    // Switches the debug settings on, because the test counts the log lines that ignored fields
    // produce.
    test::UseBuild(true, true, true);
    const BadFieldCase cases[] = {
        {R"({"debugLog": "no"})", "debugLog"},
        {R"({"editorPlatformSetting": 7})", "editorPlatformSetting"},
        {R"({"saveDataAesKey": 12345})", "saveDataAesKey"},
        {R"({"android": "secret-ish"})", "android"},
    };
    for (const BadFieldCase& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each row, so the single expected line belongs to that row.
        QoDebugCapture capture;
        const auto e = EnvironmentVariables::FromJsonText(c.json);
        ASSERT_TRUE(e.has_value());
        // All rows are held against the same defaults, which also shows that a bad field does not
        // disturb the others.
        EXPECT_TRUE(e->debugLog);
        EXPECT_EQ(e->editorPlatformSetting, Quenlo::Platform::Android);
        EXPECT_EQ(e->SaveDataAesKey(), "");
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_NE(capture.Lines()[0].line.find(c.ignoredKey), std::string::npos);
        // Only the key may be logged, because the ignored value could be a secret. The "android"
        // row is the one that contains this text.
        EXPECT_EQ(capture.Lines()[0].line.find("secret-ish"), std::string::npos);
    }
}

TEST_F(EnvironmentVariablesTest, TextThatIsNotAJsonObjectIsRejected) {
    // "[1,2]" and "42" are valid JSON and are still refused, because the top level must be an
    // object. The other two are empty and cut off.
    for (const char* text : {"", "[1,2]", "{\"a\":", "42"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(EnvironmentVariables::FromJsonText(text).has_value());
    }
}

// The device and the editor setting disagree in the device rows, so the expected name shows which
// of them decided.
struct PlatformCase {
    const char* name;
    EnvironmentRuntime::Os os;
    Quenlo::Platform editorSetting;
    const char* expectedAppName;
};

TEST_F(EnvironmentVariablesTest, CurrentPlatformFollowsTheDeviceThenTheEditorSetting) {
    const PlatformCase cases[] = {
        {"Android device, setting iOS", EnvironmentRuntime::Os::Android, Quenlo::Platform::iOS,
         "droid"},
        {"iOS device, setting Android", EnvironmentRuntime::Os::iOS, Quenlo::Platform::Android,
         "apple"},
        {"desktop, setting iOS", EnvironmentRuntime::Os::Desktop, Quenlo::Platform::iOS, "apple"},
        {"desktop, setting Android", EnvironmentRuntime::Os::Desktop, Quenlo::Platform::Android,
         "droid"},
    };
    for (const PlatformCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnvironmentRuntime runtime;
        // The desktop rows run as the editor, where the setting decides. The device rows do not,
        // so an Android device with the setting iOS still gives "droid".
        runtime.isEditor = c.os == EnvironmentRuntime::Os::Desktop;
        runtime.os = c.os;
        EnvironmentVariables::SetRuntime(runtime);
        EnvironmentVariables e;
        e.android.appName = "droid";
        e.ios.appName = "apple";
        e.editorPlatformSetting = c.editorSetting;
        EXPECT_EQ(e.CurrentPlatform().appName, c.expectedAppName);
    }
}

struct DebugBuildCase {
    bool isEditor;
    bool engineDebugBuild;
    bool setting;
    bool expected;
};

TEST_F(EnvironmentVariablesTest, AReleaseEngineIsNeverADebugBuildOnADevice) {
    // On a device the result is true only if the engine build and the setting both are, so
    // {release engine, setting on} gives false. In the editor the setting decides alone: the same
    // pair gives true there.
    const DebugBuildCase cases[] = {
        {false, false, true, false}, {false, true, true, true},   {false, true, false, false},
        {true, false, true, true},   {true, false, false, false},
    };
    for (const DebugBuildCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "editor=" << c.isEditor << " engineDebug="
                                          << c.engineDebugBuild << " setting=" << c.setting);
        EnvironmentRuntime runtime;
        runtime.isEditor = c.isEditor;
        runtime.engineDebugBuild = c.engineDebugBuild;
        EnvironmentVariables::SetRuntime(runtime);
        EnvironmentVariables e;
        e.isDebugBuild = c.setting;
        EXPECT_EQ(e.IsDebugBuild(), c.expected);
    }
}

TEST_F(EnvironmentVariablesTest, CurrentLoadsTheResourceOnFirstUseAndSetCurrentReplacesIt) {
    // The fixture's SetUp() has already called Current(), so the first use is over by now.
    // Resetting makes the next call load the shipped resource again, recognised by its 32-byte
    // key.
    EnvironmentVariables::ResetCurrent();
    EXPECT_EQ(EnvironmentVariables::Current().SaveDataAesKey().size(), 32u);
    EnvironmentVariables replacement;
    replacement.testId = "replaced";
    // Replaces the whole environment, not single fields.
    EnvironmentVariables::SetCurrent(replacement);
    EXPECT_EQ(EnvironmentVariables::Current().TestId(), "replaced");
}

}  // namespace
}  // namespace tovrin::test
