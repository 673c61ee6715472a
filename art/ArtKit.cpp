/*
 * Adds sprites to the library and evaluates the sine skyline. An id is listed when Register
 * accepts its definition, so a refused sprite leaves no entry. Slope is the exact derivative of
 * Height, and Below feeds both to the curve distance, so they must change together.
 */
#include "art/ArtKitInternal.h"

#include <utility>

namespace tovrin::art {

void Add(SpriteLibrary& library, std::vector<std::string>& ids, SpriteDef def) {
    std::string id = def.id;
    if (library.Register(def))
        ids.push_back(std::move(id));
}

// With no waves this is the flat base line; period must not be zero.
float Skyline::Height(float x) const {
    float h = base;
    for (const Wave& w : waves)
        h += w.amplitude *
             std::sin(2.0f * Mathf::PI * static_cast<float>(w.cycles) * x / period + w.phase);
    return h;
}

float Skyline::Slope(float x) const {
    float s = 0.0f;
    for (const Wave& w : waves) {
        const float k = 2.0f * Mathf::PI * static_cast<float>(w.cycles) / period;
        s += w.amplitude * k * std::cos(k * x + w.phase);
    }
    return s;
}

}  // namespace tovrin::art
