#include "app/game/ReplayFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"

namespace tovrin::app {
namespace {

using engine::InputControlPaths;
using engine::InputEventRecord;

TEST(ReplayFileTest, EventsReadWithTheirFramesAndControls) {
    const engine::InputReplay replay = ReplayFile::Parse(
        "# a run\n"
        "\n"
        "120 press flap\n"
        "  127\trelease   flap  \r\n"
        "127 press back\n"
        "300 release back");
    const std::vector<InputEventRecord> expected = {
        {120, true, std::string(InputControlPaths::kSpace)},
        {127, false, std::string(InputControlPaths::kSpace)},
        {127, true, std::string(InputControlPaths::kEscape)},
        {300, false, std::string(InputControlPaths::kEscape)},
    };
    EXPECT_EQ(replay.events, expected);
}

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
        {"\n\n3 tap flap", "line 3: expected 'press' or 'release', got 'tap'"},
        {"3 press jump", "line 1: expected the control 'flap' or 'back', got 'jump'"},
        {"3 press <Keyboard>/space", "got '<Keyboard>/space'"},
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

TEST(ReplayFileTest, RecordedEventsWriteBackAsTheSameReplay) {
    const std::vector<InputEventRecord> recorded = {
        {4, true, std::string(InputControlPaths::kPointerPress)},
        {4, true, std::string(InputControlPaths::kSpace)},
        {9, false, std::string(InputControlPaths::kSpace)},
        {9, false, std::string(InputControlPaths::kPointerPress)},
        {12, true, std::string(InputControlPaths::kEnter)},
        {30, true, std::string(InputControlPaths::kEscape)},
    };
    const std::string text = ReplayFile::ToText(recorded);
    EXPECT_EQ(text,
              "# tovrin input replay: <frame> press|release flap|back\n"
              "4 press flap\n9 release flap\n30 press back\n");
    const std::vector<InputEventRecord> kept = {recorded[1], recorded[2], recorded[5]};
    EXPECT_EQ(ReplayFile::Parse(text).events, kept);
}

TEST(ReplayFileTest, AFileThatCannotBeReadIsAnError) {
    EXPECT_THROW(ReplayFile::Load("/nonexistent/tovrin/replay.txt"), ReplayFileError);
}

}  // namespace
}  // namespace tovrin::app
