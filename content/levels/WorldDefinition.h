#pragma once
// One world of the game as the "Worlds" table describes it: its name, order, colour,
// parallax background and the ids of its levels in play order.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace tovrin {

struct WorldDefinition {
    static constexpr std::string_view ERROR_NULL_LEVEL_SETUP =
        "WorldDefinition: trying to set level list as null.";

    std::int32_t WorldID = 0;
    std::string WorldName;
    bool IsEnable = false;
    std::int32_t WorldOrder = 0;
    std::string ColorString;           ///< HTML colour text ("#7EC850", "teal"); see HtmlColor
    std::vector<std::int32_t> Levels;  ///< level ids in play order
    std::string Background;            ///< the parallax background id

    WorldDefinition() = default;
    /// A world without levels; UpdateLevelList gives it its list.
    WorldDefinition(std::int32_t worldID, std::int32_t worldOrder, std::string name, bool isEnable,
                    std::string colorString, std::string background);

    std::int32_t LevelCount() const { return static_cast<std::int32_t>(Levels.size()); }

    /// Replaces the level list.
    void UpdateLevelList(std::vector<std::int32_t> levels) { Levels = std::move(levels); }
    /// Replaces the level list with a copy of `*levels`; a null list raises
    /// ERROR_NULL_LEVEL_SETUP (and leaves the list as it was when the raiser is off).
    void UpdateLevelList(const std::vector<std::int32_t>* levels);

    /// ColorString as a colour; white when it is no HTML colour.
    engine::Color WorldColor() const;

    bool operator==(const WorldDefinition&) const = default;
};

}  // namespace tovrin
