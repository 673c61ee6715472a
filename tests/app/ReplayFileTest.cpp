/*
 * Checks the text format of input replays in both directions: Parse turns lines into input events,
 * ToText turns events back into lines, and Load reports an unreadable path by throwing. The tests
 * compare whole event lists, so frame, press state, control and position must all agree. Pointer
 * positions also change their vertical origin between text and event, which the round trips cover.
 */
#include "app/game/ReplayFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"

namespace tovrin::test {
using namespace tovrin::app;
namespace {

using engine::InputControlPaths;
using engine::InputEventRecord;

TEST(ReplayFileTest, EventsReadWithTheirFramesAndControls) {
    // Mixes a comment, a blank line, leading spaces, a tab, a carriage return and a last line
    // without a newline; none of them may produce an event or alter one.
    const engine::InputReplay replay = ReplayFile::Parse(
        "# a run\n"
        "\n"
        "120 press flap\n"
        "  127\trelease   flap  \r\n"
        "127 press back\n"
        "300 release back");
    // Two events share frame 127 and must keep the order of the file; equal frames are accepted,
    // only a decreasing one is an error.
    const std::vector<InputEventRecord> expected = {
        {120, true, std::string(InputControlPaths::kSpace)},
        {127, false, std::string(InputControlPaths::kSpace)},
        {127, true, std::string(InputControlPaths::kEscape)},
        {300, false, std::string(InputControlPaths::kEscape)},
    };
    EXPECT_EQ(replay.events, expected);
}

// The message is a fragment that the error text must contain, so a case can pin just the line
// number and the start of the reason.
struct BadLineCase {
    const char* text;
    const char* message;
};

TEST(ReplayFileTest, ALineThatDoesNotReadNamesItsLine) {
    const BadLineCase cases[] = {
        {"10 press flap\n5 press flap", "line 2: frame 5 comes after frame 10"},
        {"press flap", "line 1: expected '<frame> press|release flap|back'"},
        {"1 press flap now", "line 1: expected"},
        {"-1 press flap", "line 1: the frame must be a whole number of 0 or more"},
        {"1x press flap", "line 1: the frame must be a whole number"},
        {"99999999999999999999 press flap", "line 1: the frame must be a whole number"},
        {"\n\n3 tap flap", "line 3: expected 'press', 'release' or 'move', got 'tap'"},
        {"3 move flap", "line 1: only the pointer moves: '<frame> move pointer <x> <y>'"},
        {"3 move pointer", "line 1: the control 'pointer' needs its position"},
        {"3 press jump", "line 1: expected the control 'flap', 'back' or 'pointer', got 'jump'"},
        {"3 press <Keyboard>/space", "got '<Keyboard>/space'"},
        {"3 press pointer", "line 1: the control 'pointer' needs its position: pointer <x> <y>"},
        {"3 press pointer 10", "line 1: expected"},
        {"3 press pointer 10 20 30", "line 1: expected"},
        {"3 press flap 10 20", "line 1: only the control 'pointer' takes a position"},
        {"3 press pointer ten 20", "line 1: the pointer position must be two numbers"},
        {"\n3 press pointer 10 nan", "line 2: the pointer position must be two numbers"},
        {"3 press pointer 10 20px", "line 1: the pointer position must be two numbers"},
    };
    for (const BadLineCase& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReplayFile::Parse(c.text);
            ADD_FAILURE() << "no error";
        } catch (const ReplayFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// The vertical flip is 960 - y with x unchanged: y 900 becomes 60, 0.25 becomes 959.75, and 1000
// becomes -40. Positions outside the picture are kept, not clamped.
TEST(ReplayFileTest, PointerPositionsAreTopLeftPixelsOfThePictureAndEngineBottomLeftPixels) {
    struct Case {
        const char* line;
        engine::Vector2 engine;  // bottom-left, as the input system reads it
    };
    const Case cases[] = {
        {"5 press pointer 270 480", {270, 480}},
        {"5 press pointer 0 0", {0, 960}},
        {"5 release pointer 539 959", {539, 1}},
        {"5 press pointer 100 900", {100, 60}},
        {"5 press pointer 12.5 0.25", {12.5f, 959.75f}},
        {"5 press pointer -4 1000", {-4, -40}},  // a click on a window's bar, outside the picture
        {"5 move pointer 300 100", {300, 860}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const engine::InputReplay replay = ReplayFile::Parse(c.line);
        ASSERT_EQ(replay.events.size(), 1u);
        const InputEventRecord& event = replay.events[0];
        EXPECT_TRUE(event.control.starts_with("<Pointer>/"));
        ASSERT_TRUE(event.position.has_value());
        EXPECT_EQ(*event.position, c.engine);
        // Writing the event must give back the original line, fractions and negative values
        // included, and parsing that text must give equal events.
        const std::string text = ReplayFile::ToText(replay.events);
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
        EXPECT_EQ(ReplayFile::Parse(text).events, replay.events);
    }
}

TEST(ReplayFileTest, RecordedEventsWriteBackAsTheSameReplay) {
    // Heights flip on writing, so 860 becomes 100 and 850 becomes 110. The enter key has no word
    // in the format and is dropped, as is the pointer press without a position.
    const std::vector<InputEventRecord> recorded = {
        {4, true, std::string(InputControlPaths::kPointerPress), engine::Vector2(100, 860)},
        {9, false, std::string(InputControlPaths::kPointerPress), engine::Vector2(110, 850)},
        {10, true, std::string(InputControlPaths::kSpace)},
        {10, true, std::string(InputControlPaths::kPointerPosition), engine::Vector2(120, 850)},
        {11, false, std::string(InputControlPaths::kSpace)},
        {12, true, std::string(InputControlPaths::kEnter)},
        {20, true, std::string(InputControlPaths::kPointerPress)},  // no position: left out
        {30, true, std::string(InputControlPaths::kEscape)},
    };
    const std::string text = ReplayFile::ToText(recorded);
    EXPECT_EQ(text,
              "# tovrin input replay: <frame> press|release flap|back, "
              "<frame> press|release|move pointer <x> <y>\n"
              "4 press pointer 100 100\n9 release pointer 110 110\n"
              "10 press flap\n10 move pointer 120 110\n11 release flap\n30 press back\n");
    // Indices 5 and 6 are the two dropped events. Index 3, the pointer move, carries true as its
    // press flag and must read back that way to compare equal.
    const std::vector<InputEventRecord> kept = {recorded[0], recorded[1], recorded[2],
                                                recorded[3], recorded[4], recorded[7]};
    EXPECT_EQ(ReplayFile::Parse(text).events, kept);
}

TEST(ReplayFileTest, AFileThatCannotBeReadIsAnError) {
    EXPECT_THROW(ReplayFile::Load("/nonexistent/tovrin/replay.txt"), ReplayFileError);
}

}  // namespace
}  // namespace tovrin::test
