#pragma once
// LocationSystem: the device's region as a lower-case country code ("us").

#include <algorithm>
#include <cctype>
#include <string>

#include "remote/SystemInfoHelper.h"

namespace tovrin {

class LocationSystem {
  public:
    static std::string GetCurrentLocation() {
        std::string region = SystemInfoHelper::GetRegion();
        std::transform(region.begin(), region.end(), region.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return region;
    }
};

}  // namespace tovrin
