#pragma once
// IAdsManager: the game framework's ads contract, reached through AdsSystem. Operations in the
// order the game uses them.

#include <functional>
#include <string>

#include "ads/BannerAdPosition.h"
#include "ads/RewardedVideoAdShowResult.h"

namespace tovrin {

class IAdsManager {
  public:
    using RewardedVideoCallback = std::function<void(const RewardedVideoAdShowResult&)>;
    using InterstitialCallback = std::function<void()>;

    virtual ~IAdsManager() = default;

    virtual bool IsBannerAdsEnabled() const = 0;
    virtual bool IsInterstitialAdsEnabled() const = 0;
    virtual bool IsRewardedVideoAdsEnabled() const = 0;
    /// A rewarded video could be shown now.
    virtual bool IsRewardedVideoAdsAvailable() const = 0;
    virtual void RefreshBannerAd(const std::string& source, BannerAdPosition position) = 0;
    virtual void ShowBannerAd(const std::string& source, BannerAdPosition position) = 0;
    /// True when a visible banner was destroyed.
    virtual bool DestroyBannerAd() = 0;
    virtual void SetBannerAdVisible(bool isVisible) = 0;
    virtual void SetBannerAdsEnabled(bool value) = 0;
    virtual void SetRewardedVideoAdsEnabled(bool value) = 0;
    /// Shows a rewarded video for `source`; `callback` gets the result when it closes, or at
    /// once with ShouldBeRewarded false when none can be shown.
    virtual void ShowRewardedVideoAd(const std::string& source, RewardedVideoCallback callback) = 0;
    virtual void OnGameComplete(bool isWin) = 0;
    virtual void SetInterstitialAdsEnabled(bool value) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool ShouldShowGameWinInterstitial() = 0;
    virtual bool ShouldShowGameLoseInterstitial() = 0;
    /// `callback` runs when the interstitial closes, or at once when none is shown.
    virtual void ShowInterstitialAd(const std::string& source, InterstitialCallback callback) = 0;
    virtual void SetMultitaskInterstitialEnabled(bool isEnable) = 0;
};

}  // namespace tovrin
