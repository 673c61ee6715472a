#pragma once
// What the level-select screen shows of one world: its name term and, for each level of the
// world's list, the level's number (ten levels per world: world 2's third level is "13"),
// whether it is unlocked (the world's progress holds an entry for it), its stars and the
// world's colour.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tovrin {

struct LevelUIData {
    std::int32_t LevelID = 0;
    std::int32_t WorldID = 0;
    std::string LevelNumberString;
    bool IsUnlocked = false;
    std::int32_t StarCount = 0;
    engine::Color LevelColor = engine::Color::white();
};

struct WorldUIData {
    std::int32_t WorldID = 0;
    /// A localization term.
    std::string WorldName;
    std::vector<LevelUIData> LevelUIDatas;
};

class WorldUIHelper {
  public:
    WorldUIHelper() = delete;

    /// The world's data from its definition and progress; nothing without a definition.
    static std::optional<::tovrin::WorldUIData> WorldUIData(std::int32_t worldID);
};

}  // namespace tovrin
