#include "frame/QoDebug.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/frame/EnvironmentFixture.h"

namespace tovrin::test {
namespace {

using QoDebugTest = test::EnvironmentFixture;

enum class Build { Release, Debug, DebugWithoutDebugLog };

const char* BuildName(Build build) {
    switch (build) {
        case Build::Release:
            return "release engine";
        case Build::Debug:
            return "debug";
        case Build::DebugWithoutDebugLog:
            return "debug, debugLog off";
    }
    return "?";
}

void Apply(Build build) {
    switch (build) {
        case Build::Release:
            test::UseBuild(true, true, false);
            break;
        case Build::Debug:
            test::UseBuild(true, true, true);
            break;
        case Build::DebugWithoutDebugLog:
            test::UseBuild(true, false, true);
            break;
    }
}

struct GateCase {
    const char* call;
    std::function<void()> log;
    Build build;
    std::optional<LogChannel> expectedChannel;  // nullopt: nothing printed
    const char* expectedLine;
};

TEST_F(QoDebugTest, EachLevelPrintsOnlyInTheBuildsItIsMeantFor) {
    const GateCase cases[] = {
        {"LogError(tag)", [] { QoDebug::LogError("Ads", "boom"); }, Build::Release,
         LogChannel::Error, "Ads> boom"},
        {"LogError()", [] { QoDebug::LogError("boom"); }, Build::Release, LogChannel::Error,
         "> boom"},
        {"LogErrorFormat", [] { QoDebug::LogErrorFormat("Ads", "n={0}", {3}); }, Build::Release,
         std::nullopt, ""},
        {"LogErrorFormat", [] { QoDebug::LogErrorFormat("Ads", "n={0}", {3}); }, Build::Debug,
         LogChannel::Error, "Ads> n=3"},
        {"LogErrorFormat()", [] { QoDebug::LogErrorFormat("n={0}", {3}); }, Build::Debug,
         LogChannel::Error, "> n=3"},
        {"Log", [] { QoDebug::Log("Flight", "hi"); }, Build::Release, std::nullopt, ""},
        {"Log", [] { QoDebug::Log("Flight", "hi"); }, Build::Debug, LogChannel::Info, "Flight> hi"},
        {"Log()", [] { QoDebug::Log("hi"); }, Build::Debug, LogChannel::Info, "> hi"},
        {"LogFormat",
         [] {
             QoDebug::LogFormat("Flight", "{0}-{1}", {"a", 2.5});
         },
         Build::Debug, LogChannel::Info, "Flight> a-2.5"},
        {"LogFormat()",
         [] {
             QoDebug::LogFormat("{1}{0}", {"a", "b"});
         },
         Build::Debug, LogChannel::Info, "> ba"},
        {"LogWarning", [] { QoDebug::LogWarning("SaveData", "w"); }, Build::Release, std::nullopt,
         ""},
        {"LogWarning", [] { QoDebug::LogWarning("SaveData", "w"); }, Build::Debug,
         LogChannel::Warning, "SaveData> w"},
        {"LogWarning()", [] { QoDebug::LogWarning("w"); }, Build::DebugWithoutDebugLog,
         LogChannel::Warning, "> w"},
        {"LogWarningFormat", [] { QoDebug::LogWarningFormat("T", "{0}", {true}); }, Build::Debug,
         LogChannel::Warning, "T> True"},
        {"LogWarningFormat()", [] { QoDebug::LogWarningFormat("{0}", {false}); }, Build::Release,
         std::nullopt, ""},
        {"Debug", [] { QoDebug::Debug("T", "d"); }, Build::Release, std::nullopt, ""},
        {"Debug", [] { QoDebug::Debug("T", "d"); }, Build::DebugWithoutDebugLog, std::nullopt, ""},
        {"Debug", [] { QoDebug::Debug("T", "d"); }, Build::Debug, LogChannel::Warning,
         "T> d, #### frame = "},
        {"DebugFormat", [] { QoDebug::DebugFormat("T", "x{0}", {7}); }, Build::Debug,
         LogChannel::Warning, "T> x7, #### frame = "},
        {"DebugFormat", [] { QoDebug::DebugFormat("T", "x{0}", {7}); }, Build::DebugWithoutDebugLog,
         std::nullopt, ""},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " in a " + BuildName(c.build) + " build");
        Apply(c.build);
        QoDebugCapture capture;
        c.log();
        if (!c.expectedChannel) {
            EXPECT_TRUE(capture.Lines().empty());
            continue;
        }
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].channel, *c.expectedChannel);
        EXPECT_EQ(capture.Lines()[0].line.rfind(c.expectedLine, 0), 0u)
            << "line: " << capture.Lines()[0].line;
    }
}

TEST_F(QoDebugTest, DebugLinesEndWithTheFrameAndTimeSuffixExactlyOnce) {
    Apply(Build::Debug);
    QoDebugCapture capture;
    QoDebug::DebugFormat("Ads", "shown {0}", {"banner"});
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& line = capture.Lines()[0].line;
    EXPECT_EQ(line.find("#### frame"), line.rfind("#### frame")) << line;
    ASSERT_GE(line.size(), 1u);
    EXPECT_EQ(line.back(), 's') << line;
    EXPECT_NE(line.find(", time = "), std::string::npos) << line;
}

TEST_F(QoDebugTest, DebugLinesCarryTheEngineFrameAndRealTime) {
    Apply(Build::Debug);
    engine::EngineSettings settings;
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    engine::Engine engine(settings);
    engine.RunFrames(3);
    QoDebugCapture capture;
    QoDebug::Debug("Ads", "loaded");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].line, "Ads> loaded, #### frame = 3, time = 0.05s");
}

TEST_F(QoDebugTest, WithoutASinkLinesGoToTheEngineLogOnTheirLevel) {
    Apply(Build::Debug);
    engine::LogCapture log;
    QoDebug::Log("T", "info");
    QoDebug::LogWarning("T", "warning");
    QoDebug::LogError("T", "error");
    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.entries()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.entries()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(log.entries()[2].text, "T> error");
}

TEST_F(QoDebugTest, ANullMessagePrintsAsNull) {
    Apply(Build::Debug);
    QoDebugCapture capture;
    const char* nothing = nullptr;
    QoDebug::LogError("Tag", nothing);
    QoDebug::Log(nothing);
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Tag> null", "> null"}));
}

TEST_F(QoDebugTest, InAReleaseBuildWarningsAreSilentAndErrorsPrint) {
    Apply(Build::Release);
    QoDebugCapture capture;
    QoDebug::LogWarning("Ads", "quiet");
    QoDebug::LogError("Ads", "loud");
    EXPECT_EQ(capture.Texts(), std::vector<std::string>{"Ads> loud"});
}

TEST_F(QoDebugTest, NestedCapturesRestoreTheOuterOne) {
    Apply(Build::Debug);
    QoDebugCapture outer;
    {
        QoDebugCapture inner;
        QoDebug::Log("inner");
        EXPECT_EQ(inner.Lines().size(), 1u);
    }
    QoDebug::Log("outer");
    EXPECT_EQ(outer.Texts(), std::vector<std::string>{"> outer"});
}

}  // namespace
}  // namespace tovrin::test
