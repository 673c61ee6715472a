#include "app/game/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/input/InputSystem.h"
#include "engine/storage/AtomicFile.h"

namespace tovrin::app {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

[[noreturn]] void Fail(int lineNumber, const std::string& what) {
    throw ReplayFileError("line " + std::to_string(lineNumber) + ": " + what);
}

std::optional<engine::Vector2> ParsePosition(const std::vector<std::string_view>& words) {
    const std::optional<float> x = engine::InputReplay::ParseCoordinate(words[3]);
    const std::optional<float> y = engine::InputReplay::ParseCoordinate(words[4]);
    if (!x || !y)
        return std::nullopt;
    return ReplayFile::FlipY({*x, *y});
}

engine::InputEventRecord ParseEvent(const std::vector<std::string_view>& words, int lineNumber) {
    if (words.size() != 3 && words.size() != 5)
        Fail(lineNumber,
             "expected '<frame> press|release flap|back' or "
             "'<frame> press|release pointer <x> <y>'");
    engine::InputEventRecord event;
    const std::string_view frame = words[0];
    const auto [end, error] =
        std::from_chars(frame.data(), frame.data() + frame.size(), event.frame);
    if (error != std::errc() || end != frame.data() + frame.size() || event.frame < 0)
        Fail(lineNumber, "the frame must be a whole number of 0 or more");
    const bool move = words[1] == ReplayFile::MOVE;
    if (words[1] == "press" || move) {
        event.press = true;
    } else if (words[1] == "release") {
        event.press = false;
    } else {
        Fail(lineNumber,
             "expected 'press', 'release' or 'move', got '" + std::string(words[1]) + "'");
    }
    const std::string_view control = ReplayFile::ControlFor(words[2]);
    if (control.empty())
        Fail(lineNumber, "expected the control 'flap', 'back' or 'pointer', got '" +
                             std::string(words[2]) + "'");
    event.control = std::string(control);
    const bool pointer = words[2] == ReplayFile::POINTER;
    if (move && !pointer)
        Fail(lineNumber, "only the pointer moves: '<frame> move pointer <x> <y>'");
    if (move)
        event.control = std::string(engine::InputControlPaths::kPointerPosition);
    if (pointer && words.size() != 5)
        Fail(lineNumber, "the control 'pointer' needs its position: pointer <x> <y>");
    if (!pointer && words.size() != 3)
        Fail(lineNumber, "only the control 'pointer' takes a position");
    if (pointer) {
        event.position = ParsePosition(words);
        if (!event.position)
            Fail(lineNumber, "the pointer position must be two numbers, x and y");
    }
    return event;
}

}  // namespace

std::string_view ReplayFile::ControlFor(std::string_view name) {
    if (name == FLAP)
        return engine::InputControlPaths::kSpace;
    if (name == BACK)
        return engine::InputControlPaths::kEscape;
    if (name == POINTER)
        return engine::InputControlPaths::kPointerPress;
    return {};
}

std::string_view ReplayFile::NameFor(std::string_view control) {
    if (control == engine::InputControlPaths::kSpace)
        return FLAP;
    if (control == engine::InputControlPaths::kEscape)
        return BACK;
    if (control == engine::InputControlPaths::kPointerPress)
        return POINTER;
    return {};
}

engine::InputReplay ReplayFile::Parse(std::string_view text) {
    engine::InputReplay replay;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words.front().starts_with('#'))
            continue;
        engine::InputEventRecord event = ParseEvent(words, lineNumber);
        if (!replay.events.empty() && event.frame < replay.events.back().frame)
            Fail(lineNumber, "frame " + std::to_string(event.frame) + " comes after frame " +
                                 std::to_string(replay.events.back().frame));
        replay.events.push_back(std::move(event));
    }
    return replay;
}

engine::InputReplay ReplayFile::Load(const std::string& path) {
    const std::optional<std::string> text = engine::ReadFile(path);
    if (!text)
        throw ReplayFileError("cannot read " + path);
    return Parse(*text);
}

std::string ReplayFile::ToText(const std::vector<engine::InputEventRecord>& events) {
    std::ostringstream out;
    out << "# tovrin input replay: <frame> press|release flap|back, "
           "<frame> press|release|move pointer <x> <y>\n";
    for (const engine::InputEventRecord& event : events) {
        const bool move = event.control == engine::InputControlPaths::kPointerPosition;
        const std::string_view name = move ? POINTER : NameFor(event.control);
        const bool pointer = name == POINTER;
        if (name.empty() || (pointer && !event.position))
            continue;
        out << event.frame << (move ? " move " : event.press ? " press " : " release ") << name;
        if (pointer) {
            const engine::Vector2 at = FlipY(*event.position);
            out << ' ' << engine::InputReplay::FormatCoordinate(at.x) << ' '
                << engine::InputReplay::FormatCoordinate(at.y);
        }
        out << "\n";
    }
    return out.str();
}

bool ReplayFile::Save(const std::string& path, const std::vector<engine::InputEventRecord>& events,
                      std::string& error) {
    const engine::FileResult written = engine::WriteFileAtomically(path, ToText(events));
    if (!written)
        error = written.error;
    return static_cast<bool>(written);
}

}  // namespace tovrin::app
