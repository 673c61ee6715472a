#pragma once
// The "AdsConfig" table: which ad kinds run, column "ConfigValue". Read once when the game's
// ads system starts; without a flight every ad kind is off.

#include <string_view>

namespace tovrin {

class AdsConfigValue {
  public:
    static constexpr std::string_view TABLE_NAME = "AdsConfig";
    static constexpr std::string_view COLUMN_NAME = "ConfigValue";

    static constexpr std::string_view BANNER_ADS = "IsBannerAdEnabled";
    static constexpr std::string_view INTERSTITIAL_ADS = "IsInterstitialAdEnabled";
    static constexpr std::string_view REWARDED_VIDEO_ADS = "IsRewardedVideoAdEnabled";

    AdsConfigValue() = delete;

    /// The switch of row `key`, or `defaultValue`.
    static bool IsEnabled(std::string_view key, bool defaultValue);

    static bool IsBannerAdsEnabled() { return IsEnabled(BANNER_ADS, false); }
    static bool IsInterstitalAdsEnabled() { return IsEnabled(INTERSTITIAL_ADS, false); }
    static bool IsRewardedVideoAdsEnabled() { return IsEnabled(REWARDED_VIDEO_ADS, false); }
};

}  // namespace tovrin
