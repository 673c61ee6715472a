#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/haptics/Haptics.h"

namespace engine::test {
namespace {

class HapticsTest : public ::testing::Test {
  protected:
    static EngineSettings Settings() {
        EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        return settings;
    }
    LogCapture log;
    Engine engine{Settings()};
};

TEST_F(HapticsTest, TheDesktopStandInRecordsEachVibrationWithItsFrame) {
    engine.RunFrames(3);
    Haptics::Vibrate(80);
    ASSERT_EQ(Haptics::requests().size(), 1u);
    const HapticRequest& r = Haptics::requests()[0];
    EXPECT_EQ(r.kind, HapticRequest::Kind::OneShot);
    EXPECT_EQ(r.durationMs, 80);
    EXPECT_EQ(r.frame, 3);
    EXPECT_TRUE(Haptics::HasVibrator());
#ifdef TOVRIN_DEBUG_BUILD
    EXPECT_TRUE(log.Contains("Haptics> vibrate 80 ms"));
#endif
}

TEST_F(HapticsTest, RequestsThatCannotVibrateAreIgnored) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> pattern;
        int repeat;
        bool accepted;
    };
    const Case cases[] = {
        {"pause then buzz", {0, 80}, -1, true},
        {"repeating", {100, 50, 100, 50}, 1, true},
        {"empty", {}, -1, false},
        {"only pauses", {100, 0, 100}, -1, false},
        {"negative entry", {0, -5, 10}, -1, false},
        {"repeat out of range", {0, 80}, 2, false},
        {"repeat below -1", {0, 80}, -2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Haptics::ClearRequests();
        Haptics::Vibrate(c.pattern, c.repeat);
        ASSERT_EQ(Haptics::requests().size(), c.accepted ? 1u : 0u);
        if (c.accepted) {
            EXPECT_EQ(Haptics::requests()[0].kind, HapticRequest::Kind::Pattern);
            EXPECT_EQ(Haptics::requests()[0].pattern, c.pattern);
        }
    }
    Haptics::ClearRequests();
    Haptics::Vibrate(0);
    Haptics::Vibrate(-80);
    EXPECT_TRUE(Haptics::requests().empty());
}

TEST_F(HapticsTest, APlatformBackendReceivesTheRequests) {
    struct Backend : IHapticsBackend {
        std::vector<std::int64_t>* seen;
        explicit Backend(std::vector<std::int64_t>* s) : seen(s) {}
        bool HasVibrator() const override { return false; }
        void Vibrate(std::int64_t ms) override { seen->push_back(ms); }
        void Vibrate(const std::vector<std::int64_t>&, int) override { seen->push_back(-1); }
        void Cancel() override { seen->push_back(0); }
    };
    std::vector<std::int64_t> seen;
    Haptics::SetBackend(std::make_unique<Backend>(&seen));
    Haptics::Vibrate(80);
    Haptics::Vibrate({0, 20, 30, 20});
    Haptics::Cancel();
    EXPECT_EQ(seen, (std::vector<std::int64_t>{80, -1, 0}));
    EXPECT_FALSE(Haptics::HasVibrator());
    EXPECT_EQ(Haptics::requests().size(), 3u) << "recorded whatever the backend";
    EXPECT_EQ(Haptics::requests()[1].durationMs, 40);
}

}  // namespace
}  // namespace engine::test
