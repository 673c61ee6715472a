#include "engine/camera/ShakePreset.h"

#include <cmath>

namespace engine {

Vector2 ShakePreset::OffsetAt(float elapsed) const {
    if (!(duration > 0.0f) || elapsed < 0.0f || elapsed >= duration)
        return {};
    float fade = 1.0f - elapsed / duration;
    float phase = 2.0f * Mathf::PI * frequency * elapsed;
    // y runs 1.5 times as fast as x: the view moves on a figure, not along a line, and both
    // start from zero so the shake does not jump in.
    return {amplitude.x * fade * std::sin(phase), amplitude.y * fade * std::sin(phase * 1.5f)};
}

}  // namespace engine
