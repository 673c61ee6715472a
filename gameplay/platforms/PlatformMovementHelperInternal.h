#pragma once
// Internal to gameplay/platforms.
// The remote tuning of moving platforms ("GameConfig" table): seconds per sweep and the length
// of a horizontal and of a vertical sweep. Read anew on every call.

namespace tovrin {

class PlatformMovementHelper {
  public:
    PlatformMovementHelper() = delete;

    /// "MovingPlatformSpeed", default 1.
    static float Speed();
    /// "MovingPlatformRangeHorizontal", default 4.
    static float HorizontalRange();
    /// "MovingPlatformRangeVertical", default 4.
    static float VerticalRange();
};

}  // namespace tovrin
