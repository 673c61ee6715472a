#pragma once
// What a level slot holds, as level construction reads it.

#include <cstdint>

namespace tovrin {

/// The kind of a level item. The values are part of the level's JSON form; keep them.
enum class LevelItemType : std::int32_t {
    Random = 0,  ///< an endless-mode platform drawn from the alternating pools
    Platform = 1,
    Space = 2,  ///< an empty slot
    Coin = 3,
    TutorialHand = 101,
};

}  // namespace tovrin
