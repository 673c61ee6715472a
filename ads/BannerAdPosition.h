#pragma once
// Where a banner ad sits on the screen; maps one to one onto the ad helper's banner positions.

namespace tovrin {

enum class BannerAdPosition { Top = 0, Bottom = 1 };

}  // namespace tovrin
