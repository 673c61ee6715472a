#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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
        {"2 push <Keyboard>/space", "line 1: expected 'press', 'release' or 'move'"},
        {"1 move <Pointer>/press 3 4", "line 1: expected '<frame> move <Pointer>/position x y'"},
        {"1 move <Pointer>/position", "line 1: expected '<frame> move <Pointer>/position x y'"},
        {"1 press <Pointer>/position 3 4", "line 1: the pointer position only moves"},
        {"# ok\n5 press a\n4 release a", "line 3: frame 4 comes after frame 5"},
        {"1 press a b", "line 1: expected"},
        {"1 press <Pointer>/press 3", "line 1: expected"},
        {"1 press <Keyboard>/space 3 4", "line 1: only a pointer control takes a position"},
        {"1 press <Pointer>/press x 4", "line 1: the position must be two numbers"},
        {"1 press <Pointer>/press 3 nan", "line 1: the position must be two numbers"},
        {"1 press <Pointer>/press 3 inf", "line 1: the position must be two numbers"},
        {"1 press <Pointer>/press 3 4px", "line 1: the position must be two numbers"},
        {"1 press <Pointer>/press 1e99 4", "line 1: the position must be two numbers"},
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

TEST(InputReplayTest, PointerEventsKeepTheirPositionThroughTheText) {
    struct Case {
        const char* line;
        Vector2 position;
    };
    const Case cases[] = {
        {"7 press <Pointer>/press 270 480", {270, 480}},
        {"7 release <Pointer>/press 0 0", {0, 0}},
        {"7 press <Pointer>/press 12.5 -3.25", {12.5f, -3.25f}},
        {"7 press <Pointer>/press 0.1 959.9", {0.1f, 959.9f}},
        {"7 press <Pointer>/press 1e2 5E-1", {100, 0.5f}},
        {"7 move <Pointer>/position 300 -20", {300, -20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const InputReplay replay = InputReplay::Parse(c.line);
        ASSERT_EQ(replay.events.size(), 1u);
        ASSERT_TRUE(replay.events[0].position.has_value());
        EXPECT_EQ(*replay.events[0].position, c.position);
        EXPECT_TRUE(replay.events[0].control.starts_with("<Pointer>/"));
        // Written back and read again, the value is the same to the bit.
        EXPECT_EQ(InputReplay::Parse(replay.ToText()).events, replay.events) << replay.ToText();
    }
    const InputReplay written{{InputEventRecord(3, true, "<Pointer>/press", Vector2(270, 480))}};
    EXPECT_EQ(written.ToText(), "3 press <Pointer>/press 270 480\n");
    EXPECT_FALSE(InputReplay::Parse("3 press <Pointer>/press").events[0].position.has_value())
        << "a pointer event may leave the position as it is";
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

/// Runs 10 frames; journals the pointer's edges with the position each was delivered at, and
/// the Flap key's edges the pointer route derives from them.
std::vector<std::string> RunPointer(const std::function<void(int frame)>& feed) {
    std::vector<std::string> journal;
    InputAction pointer("Pointer", InputActionType::Button, {"<Pointer>/press"});
    InputAction flap("Flap", InputActionType::Button, {"<Keyboard>/space"});
    auto log = [&journal](const char* what) {
        return [&journal, what](const InputActionCallbackContext&) {
            const Vector2 at = InputSystem::pointerPosition();
            journal.push_back(std::string(what) + "@" + std::to_string(Time::frameCount()) + " " +
                              InputReplay::FormatCoordinate(at.x) + "," +
                              InputReplay::FormatCoordinate(at.y));
        };
    };
    pointer.started.Subscribe(log("down"));
    pointer.cancelled.Subscribe(log("up"));
    flap.started.Subscribe(log("flap"));
    flap.cancelled.Subscribe(log("flap-up"));
    pointer.Enable();
    flap.Enable();
    for (int frame = 0; frame < 10; ++frame) {
        feed(frame);
        Engine::Current().Step();
    }
    return journal;
}

TEST(InputReplayTest, ARecordedPointerRunReplaysAtItsOwnPositionsWithoutDoubledFlaps) {
    LogCapture log;
    std::vector<InputEventRecord> recorded;
    std::vector<std::string> live;
    {
        Engine engine(Settings());
        InputSystem::StartRecording();
        live = RunPointer([](int frame) {
            if (frame == 2) {  // a quick tap that moves between press and release
                InputSystem::QueuePointerPress({10, 20});
                InputSystem::QueuePointerMove(Vector2{99, 99});
                InputSystem::QueuePointerRelease({30, 40});
            }
            if (frame == 5)
                InputSystem::QueuePointerPress({50, 60});
            if (frame == 7)
                InputSystem::QueuePointerRelease({70, 80});
        });
        recorded = InputSystem::recording();
    }
    EXPECT_EQ(live, (std::vector<std::string>{"down@2 10,20", "flap@2 10,20", "up@2 30,40",
                                              "flap-up@2 30,40", "down@5 50,60", "flap@5 50,60",
                                              "up@7 70,80", "flap-up@7 70,80"}));
    ASSERT_EQ(recorded.size(), 5u) << "the pointer's edges and its drag: the route makes the flaps";
    EXPECT_EQ(recorded[1], InputEventRecord(2, true, "<Pointer>/position", Vector2(99, 99)));
    EXPECT_EQ(recorded[2], InputEventRecord(2, false, "<Pointer>/press", Vector2(30, 40)));

    std::vector<std::string> replayed;
    {
        Engine engine(Settings());
        InputSystem::PlayReplay(InputReplay::Parse(InputReplay{recorded}.ToText()));
        replayed = RunPointer([](int) {});
    }
    EXPECT_EQ(replayed, live);
}

TEST(InputReplayTest, ADragIsRecordedWhileThePointerIsHeldAndReplaysAlongItsPath) {
    LogCapture log;
    auto feed = [](int frame) {
        if (frame == 1)
            InputSystem::QueuePointerMove(Vector2{1, 1});  // hovering: not a drag
        if (frame == 2)
            InputSystem::QueuePointerPress({10, 10});
        if (frame >= 3 && frame <= 5)
            InputSystem::QueuePointerMove(Vector2{10.0f + 10 * frame, 10});
        if (frame == 6)
            InputSystem::QueuePointerRelease({70, 10});
        if (frame == 7)
            InputSystem::QueuePointerMove(Vector2{99, 99});  // after the release: not a drag
    };
    auto path = [](const std::function<void(int)>& input) {
        std::vector<std::string> positions;
        for (int frame = 0; frame < 9; ++frame) {
            input(frame);
            Engine::Current().Step();
            const Vector2 at = InputSystem::pointerPosition();
            positions.push_back(InputReplay::FormatCoordinate(at.x));
        }
        return positions;
    };
    std::vector<std::string> live;
    std::string text;
    {
        Engine engine(Settings());
        InputSystem::StartRecording();
        live = path(feed);
        text = InputReplay{InputSystem::recording()}.ToText();
    }
    EXPECT_EQ(text,
              "2 press <Pointer>/press 10 10\n3 move <Pointer>/position 40 10\n"
              "4 move <Pointer>/position 50 10\n5 move <Pointer>/position 60 10\n"
              "6 release <Pointer>/press 70 10\n");
    std::vector<std::string> replayed;
    {
        Engine engine(Settings());
        InputSystem::PlayReplay(InputReplay::Parse(text));
        replayed = path([](int) {});
    }
    // The hover before the press and the move after the release are not part of the drag.
    live[1] = "0";
    live[7] = live[8] = "70";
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
