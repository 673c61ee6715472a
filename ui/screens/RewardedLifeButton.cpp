#include "ui/screens/RewardedLifeButton.h"

#include "ads/AdsSystem.h"
#include "progress/rewards/RewardSystem.h"

namespace tovrin {

void RewardedLifeButton::OnEnable() {
    if (RVPlayerButton* button = Button_.Get()) {
        button->SetSource(AD_SOURCE);
        adShown_ = button->AdShownResult.Connect(
            [this](const std::string& source, bool rewarded) { OnAdShown(source, rewarded); });
    }
    Refresh();
}

void RewardedLifeButton::OnDisable() {
    adShown_.Reset();
}

void RewardedLifeButton::Refresh() {
    const bool hasExtraLife = RewardedLifeManager::HasExtraLife();
    if (RVPlayerButton* button = Button_.Get()) {
        const bool offer = !hasExtraLife && AdsSystem::IsRewardedVideoAdsAvailable();
        button->gameObject().SetActive(offer);
        if (offer)
            button->UpdateButtonDisplay();
    }
    if (engine::GameObject* indicator = ExtraLifeIndicator_.Get())
        indicator->SetActive(hasExtraLife);
}

void RewardedLifeButton::OnAdShown(const std::string& /*source*/, bool shouldBeRewarded) {
    if (shouldBeRewarded && !RewardedLifeManager::HasExtraLife())
        RewardedLifeManager::RewardLife(LifeReward_);
    Refresh();
}

}  // namespace tovrin
