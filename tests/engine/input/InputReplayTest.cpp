#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputReplay.h"

namespace engine::test {
namespace {

using ::testing::HasSubstr;

EngineSettings Settings() {
    EngineSettings s;
    s.useRegisteredScenes = false;
    s.runRegisteredStartHooks = false;
    return s;
}

TEST(InputReplayTest, ATextReplayReadsIntoFramesAndBack) {
    InputReplay replay = InputReplay::Parse(
        "# a tap and a hold\n"
        "\n"
        "3 press <Keyboard>/space\r\n"
        "3 release <Keyboard>/space\n"
        "  10\tpress   <Keyboard>/escape  \n");
    ASSERT_EQ(replay.events.size(), 3u);
    EXPECT_EQ(replay.events[0], (InputEventRecord{3, true, "<Keyboard>/space"}));
    EXPECT_EQ(replay.events[1], (InputEventRecord{3, false, "<Keyboard>/space"}));
    EXPECT_EQ(replay.events[2], (InputEventRecord{10, true, "<Keyboard>/escape"}));
    EXPECT_EQ(InputReplay::Parse(replay.ToText()).events, replay.events);
}

TEST(InputReplayTest, MalformedLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"1 press", "line 1: expected"},
        {"x press <Keyboard>/space", "line 1: the frame must be"},
        {"-4 press <Keyboard>/space", "line 1: the frame must be"},
        {"2 push <Keyboard>/space", "line 1: expected 'press' or 'release'"},
        {"# ok\n5 press a\n4 release a", "line 3: frame 4 comes after frame 5"},
        {"1 press a b", "line 1: expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            InputReplay::Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const InputReplayError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
    EXPECT_THROW(InputReplay::Load("/nonexistent/replay.txt"), InputReplayError);
}

/// Runs 30 frames with the Flap action and returns its callbacks as "phase@frame".
std::vector<std::string> RunFlaps(const std::function<void(int frame)>& feed) {
    std::vector<std::string> journal;
    InputAction flap("Flap", InputActionType::Button, {"<Keyboard>/space"});
    for (auto* e : {&flap.started, &flap.performed, &flap.cancelled}) {
        const char* name = e == &flap.started     ? "started"
                           : e == &flap.performed ? "performed"
                                                  : "cancelled";
        e->Subscribe([&journal, name](const InputActionCallbackContext&) {
            journal.push_back(std::string(name) + "@" + std::to_string(Time::frameCount()));
        });
    }
    flap.Enable();
    for (int frame = 0; frame < 30; ++frame) {
        feed(frame);
        Engine::Current().Step();
    }
    return journal;
}

TEST(InputReplayTest, ARecordedRunReplaysToTheSameCallbacksOnTheSameFrames) {
    LogCapture log;
    std::vector<InputEventRecord> recorded;
    std::vector<std::string> live;
    {
        Engine engine(Settings());
        InputSystem::StartRecording();
        live = RunFlaps([](int frame) {
            if (frame == 2 || frame == 11)
                InputSystem::QueuePress("<Keyboard>/space");
            if (frame == 6 || frame == 11)
                InputSystem::QueueRelease("<Keyboard>/space");
        });
        recorded = InputSystem::recording();
    }
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0], (InputEventRecord{2, true, "<Keyboard>/space"}));

    InputReplay replay{recorded};
    std::vector<std::string> replayed;
    {
        Engine engine(Settings());
        InputSystem::PlayReplay(InputReplay::Parse(replay.ToText()));
        EXPECT_TRUE(InputSystem::IsReplaying());
        replayed = RunFlaps([](int) {});
        EXPECT_FALSE(InputSystem::IsReplaying());
    }
    EXPECT_EQ(live, (std::vector<std::string>{"started@2", "performed@2", "cancelled@6",
                                              "started@11", "performed@11", "cancelled@11"}));
    EXPECT_EQ(replayed, live);
}

TEST(InputReplayTest, EventsForFramesAlreadyPastAreDroppedWithAWarning) {
    LogCapture log;
    Engine engine(Settings());
    engine.RunFrames(5);
    InputSystem::PlayReplay(InputReplay::Parse("1 press <Keyboard>/space\n6 press <Keyboard>/a"));
    engine.RunFrames(2);
    EXPECT_FALSE(InputSystem::IsPressed("<Keyboard>/space"));
    EXPECT_TRUE(InputSystem::IsPressed("<Keyboard>/a"));
    EXPECT_TRUE(log.Contains("replay event of frame 1 dropped"));
}

}  // namespace
}  // namespace engine::test
