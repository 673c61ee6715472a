#pragma once
// ProgressConfigSource: where the player-progress records read their tuning values (the
// "GameConfig" table: "DefaultPlayerName", "InitialCoins", the feature unlock levels). The
// tables live in a layer above this one, so the game flow installs the readers in its Engine
// when the gameplay scene starts; until then (and in another Engine), and for every reader
// left empty, each value is the caller's default.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tovrin {

struct ProgressConfigSource {
    /// (key, default) -> the table's whole number for that key.
    std::function<std::int32_t(std::string_view key, std::int32_t defaultValue)> IntValue;
    /// (key, default) -> the table's text for that key.
    std::function<std::string(std::string_view key, std::string defaultValue)> TextValue;

    /// Replaces the live Engine's readers (an empty source restores the defaults).
    static void Install(ProgressConfigSource source);
    static std::int32_t Int(std::string_view key, std::int32_t defaultValue);
    static std::string Text(std::string_view key, std::string defaultValue);
};

}  // namespace tovrin
