#include "engine/input/InputReplay.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    const char* spaces = " \t\r";
    auto first = s.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return {};
    auto last = s.find_last_not_of(spaces);
    return s.substr(first, last - first + 1);
}

/// Splits on runs of spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

[[noreturn]] void Fail(int lineNumber, const std::string& what) {
    throw InputReplayError("line " + std::to_string(lineNumber) + ": " + what);
}

bool IsPointerControl(std::string_view control) {
    return control.starts_with("<Pointer>/");
}

InputEventRecord ParseLine(std::string_view line, int lineNumber) {
    auto words = Words(line);
    if (words.size() != 3 && words.size() != 5)
        Fail(lineNumber, "expected '<frame> press|release|move <control> [x y]'");
    InputEventRecord record;
    auto [end, error] =
        std::from_chars(words[0].data(), words[0].data() + words[0].size(), record.frame);
    if (error != std::errc() || end != words[0].data() + words[0].size() || record.frame < 0)
        Fail(lineNumber, "the frame must be a whole number of 0 or more");
    const bool move = words[1] == "move";
    if (words[1] == "press" || move)
        record.press = true;
    else if (words[1] == "release")
        record.press = false;
    else
        Fail(lineNumber, "expected 'press', 'release' or 'move'");
    record.control = std::string(words[2]);
    if (move && (record.control != InputControlPaths::kPointerPosition || words.size() != 5))
        Fail(lineNumber, "expected '<frame> move <Pointer>/position x y'");
    if (!move && record.control == InputControlPaths::kPointerPosition)
        Fail(lineNumber, "the pointer position only moves");
    if (words.size() == 5) {
        if (!IsPointerControl(record.control))
            Fail(lineNumber, "only a pointer control takes a position");
        const std::optional<float> x = InputReplay::ParseCoordinate(words[3]);
        const std::optional<float> y = InputReplay::ParseCoordinate(words[4]);
        if (!x || !y)
            Fail(lineNumber, "the position must be two numbers, x and y");
        record.position = Vector2{*x, *y};
    }
    return record;
}

}  // namespace

InputReplay InputReplay::Parse(std::string_view text) {
    InputReplay replay;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        auto newline = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, newline == std::string_view::npos ? text.size() - pos : newline - pos);
        pos = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line.front() == '#')
            continue;
        InputEventRecord record = ParseLine(line, lineNumber);
        if (!replay.events.empty() && record.frame < replay.events.back().frame)
            Fail(lineNumber, "frame " + std::to_string(record.frame) + " comes after frame " +
                                 std::to_string(replay.events.back().frame));
        replay.events.push_back(std::move(record));
    }
    return replay;
}

InputReplay InputReplay::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw InputReplayError("cannot read the replay file " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

std::string InputReplay::ToText() const {
    std::string text;
    for (const auto& e : events) {
        text += std::to_string(e.frame);
        if (e.control == InputControlPaths::kPointerPosition)
            text += " move ";
        else
            text += e.press ? " press " : " release ";
        text += e.control;
        if (e.position) {
            text += ' ';
            text += FormatCoordinate(e.position->x);
            text += ' ';
            text += FormatCoordinate(e.position->y);
        }
        text += '\n';
    }
    return text;
}

std::optional<float> InputReplay::ParseCoordinate(std::string_view text) {
    float value = 0.0f;
    const char* last = text.data() + text.size();
    // from_chars takes no leading '+'; a leading '-' is fine.
    auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string InputReplay::FormatCoordinate(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

}  // namespace engine
