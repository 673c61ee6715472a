#include "ui/core/UIShift.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"

namespace tovrin {

int ScreenHelper::GetAndroidBannerHeight(float scaleMultiplier) {
    const double dpi = engine::Screen::dpi();
    const double height = engine::Screen::height();
    const double s = scaleMultiplier;
    const double pixels = height * 160.0 / dpi <= 720.0 ? dpi * 44.0 / 160.0 / s / (dpi / 320.0)
                                                        : dpi * 26.0 / 160.0 / s / (dpi / 480.0);
    return static_cast<int>(std::lround(pixels));
}

engine::Rect ScreenHelper::SafeArea() {
    return {0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
            static_cast<float>(engine::Screen::height())};
}

engine::RectTransform* UIShift::Panel() {
    if (!Panel_)
        Panel_ = GetComponent<engine::RectTransform>();
    return Panel_.Get();
}

void UIShift::Awake() {
    if (RefreshOnAwake_) {
        Refresh();
        refreshedAtAwake_ = true;
    }
}

void UIShift::Start() {
    if (!refreshedAtAwake_)
        Refresh();
}

void UIShift::Update() {
    if (RefreshOnUpdate_)
        Refresh();
}

void UIShift::ShowBannerAd(bool shouldShow) {
    ShowBannerAd_ = shouldShow;
    Refresh();
}

void UIShift::Refresh() {
    const engine::Rect safeArea = ScreenHelper::SafeArea();
    if (!(safeArea == LastSafeArea_)) {
        LastSafeArea_ = safeArea;
        ApplySafeArea(safeArea);
    }
    ApplyBannerSpace();
}

void UIShift::ApplySafeArea(engine::Rect area) {
    engine::RectTransform* panel = Panel();
    if (!panel)
        return;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (!ConformsX_) {
        area.x = 0.0f;
        area.width = width;
    }
    if (!ConformsY_) {
        area.y = 0.0f;
        area.height = height;
    }
    panel->SetAnchorMin({area.x / width, area.y / height});
    panel->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}

void UIShift::ApplyBannerSpace() {
    engine::RectTransform* panel = Panel();
    if (!panel)
        return;
    if (!ShowBannerAd_) {
        panel->SetOffsetMin({panel->offsetMin().x, 0.0f});
        panel->SetOffsetMax({panel->offsetMax().x, 0.0f});
        return;
    }
    const float bannerHeight = static_cast<float>(ScreenHelper::GetAndroidBannerHeight(1.0f));
    panel->SetOffsetMin({panel->offsetMin().x, bannerHeight});
    if (engine::RectTransform* banner = BannerAdRect_.Get()) {
        banner->SetSizeDelta({banner->sizeDelta().x, bannerHeight});
        banner->SetAnchoredPosition(BannerAdPosition_ == BannerAdPosition::Bottom
                                        ? engine::Vector2{0.0f, -panel->rect().height}
                                        : engine::Vector2{0.0f, 1.0f});
    }
}

}  // namespace tovrin
