#pragma once
// UIShift: keeps a panel inside the screen's safe area and, when asked, above (or below) the
// banner ad. The panel's anchors follow the safe area on the axes it conforms to; with the
// banner shown its bottom offset makes room for the banner's height.
//
// The desktop engine reports no cut-outs, so the safe area is the whole screen.

#include "ads/BannerAdPosition.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

enum class UIDeviceType { iPhoneX = 101, GooglePixel3XL = 201 };

class ScreenHelper {
  public:
    ScreenHelper() = delete;
    /// The banner's height in pixels for a scale multiplier: 88 ÷ scale on screens up to 720
    /// density-independent units tall, 78 ÷ scale on taller ones (rounded).
    static int GetAndroidBannerHeight(float scaleMultiplier = 1.0f);
    /// The device's safe area in pixels (the whole screen on the desktop).
    static engine::Rect SafeArea();
};

class UIShift : public BehaviorBase {
  public:
    void Refresh();
    /// Stores whether the banner is shown, then refreshes.
    void ShowBannerAd(bool shouldShow);

    void Awake() override;
    void Start() override;
    void Update() override;

    bool RefreshOnUpdate_ = false;
    bool RefreshOnAwake_ = false;
    /// Only for a simulator; the desktop has no simulated devices.
    UIDeviceType SimulatorDevice_ = UIDeviceType::GooglePixel3XL;
    bool ConformsX_ = true;
    bool ConformsY_ = true;
    bool ShowBannerAd_ = false;
    bool SupportBannerAd_ = false;
    BannerAdPosition BannerAdPosition_ = BannerAdPosition::Bottom;
    engine::Ref<engine::RectTransform> BannerAdRect_;

  private:
    engine::RectTransform* Panel();
    void ApplySafeArea(engine::Rect safeArea);
    void ApplyBannerSpace();

    engine::Ref<engine::RectTransform> Panel_;
    engine::Rect LastSafeArea_{};
    bool refreshedAtAwake_ = false;
};

}  // namespace tovrin
