#pragma once
// The axis along which a moving item travels.

#include <cstdint>

namespace tovrin {

/// Axis of a moving item. A level code may carry any integer here; only Horizontal and
/// Vectircal (spelled so in every table and save file) have a template to place.
enum class MovementDirection : std::int32_t {
    Horizontal = 0,
    Vectircal = 1,
    SlantUpperRight = 2,
    SlantUpperLeft = 3,
    SlantLowerRight = 4,
    SlantLowerLeft = 5,
};

}  // namespace tovrin
