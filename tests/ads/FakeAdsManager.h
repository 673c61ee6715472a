#pragma once
// The tests' stand-in for the ads SDK.

#include <string>
#include <utility>
#include <vector>

#include "ads/AdsSystem.h"

namespace tovrin::test {

/// An ads manager with rewarded videos only, whose availability the test sets. A video asked
/// for while one is available plays until the test closes it (CloseVideo); one asked for while
/// none is available is answered at once, unrewarded.
class FakeAdsManager : public IAdsManager {
  public:
    bool available = true;
    std::vector<std::string> shownSources;
    RewardedVideoCallback pending;

    bool IsBannerAdsEnabled() const override { return false; }
    bool IsInterstitialAdsEnabled() const override { return false; }
    bool IsRewardedVideoAdsEnabled() const override { return true; }
    bool IsRewardedVideoAdsAvailable() const override { return available; }
    void RefreshBannerAd(const std::string&, BannerAdPosition) override {}
    void ShowBannerAd(const std::string&, BannerAdPosition) override {}
    bool DestroyBannerAd() override { return false; }
    void SetBannerAdVisible(bool) override {}
    void SetBannerAdsEnabled(bool) override {}
    void SetRewardedVideoAdsEnabled(bool) override {}
    void ShowRewardedVideoAd(const std::string& source, RewardedVideoCallback callback) override {
        shownSources.push_back(source);
        if (!available) {
            callback({source, false});
            return;
        }
        pending = std::move(callback);
    }
    void OnGameComplete(bool) override {}
    void SetInterstitialAdsEnabled(bool) override {}
    bool IsInterstitialAvailable() override { return false; }
    bool ShouldShowGameWinInterstitial() override { return false; }
    bool ShouldShowGameLoseInterstitial() override { return false; }
    void ShowInterstitialAd(const std::string&, InterstitialCallback callback) override {
        callback();
    }
    void SetMultitaskInterstitialEnabled(bool) override {}

    void CloseVideo(bool rewarded) {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback)
            callback({shownSources.back(), rewarded});
    }
};

}  // namespace tovrin::test
