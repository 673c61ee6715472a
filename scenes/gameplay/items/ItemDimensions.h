#pragma once
// Sizes of the level items, in world units. The platform sprites are nine-slice strips 0.4
// high with their pivot at the top centre, drawn at the platform's width; colliders are built
// from the same numbers, so what the player sees is what the bird lands on.
//
// Why these widths: a launch and one flap carry the bird about 3.5 to 4.1 units (a slot is 4),
// so a medium platform (2.0, edges at 3 and 5) catches every reasonable jump while the perfect
// zone (0.5 wide, 3.75 to 4.25) needs a well-timed flap. Small and large follow the perfect
// glow's scales (0.7 and 1.6 of medium).

#include <string_view>

namespace tovrin {

struct ItemDimensions {
    static constexpr float PLATFORM_THICKNESS = 0.4f;
    static constexpr float SMALL_WIDTH = 1.4f;
    static constexpr float MEDIUM_WIDTH = 2.0f;
    static constexpr float LARGE_WIDTH = 3.2f;
    static constexpr float GOAL_WIDTH = 2.4f;

    /// A row of two spike tiles; pivot (and origin) at the bottom centre.
    static constexpr float SPIKE_WIDTH = 1.28f;
    static constexpr float SPIKE_HEIGHT = 0.48f;

    static constexpr float COIN_RADIUS = 0.24f;

    /// Width of a platform of a size mark: "s" small, "l" large, anything else medium.
    static constexpr float PlatformWidth(std::string_view sizeMark) {
        return sizeMark == "s" ? SMALL_WIDTH : sizeMark == "l" ? LARGE_WIDTH : MEDIUM_WIDTH;
    }
};

}  // namespace tovrin
