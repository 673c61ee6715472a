#include "ads/RVPlayerButton.h"

#include "ads/AdsSystem.h"
#include "engine/core/GameObject.h"

namespace tovrin {

engine::Button* RVPlayerButton::Button() {
    if (!Button_)
        Button_ = GetComponent<engine::Button>();
    return Button_.Get();
}

void RVPlayerButton::Awake() {
    SetInteractable(false);
}

void RVPlayerButton::OnEnable() {
    if (engine::Button* button = Button())
        click_ = button->onClick.Connect([this] { OnClicked(); });
    if (UpdateWhenEnabled_)
        UpdateButtonDisplay();
}

void RVPlayerButton::OnDisable() {
    click_.Reset();
}

void RVPlayerButton::UpdateButtonDisplay() {
    Available_ = AdsSystem::IsRewardedVideoAdsAvailable();
    SetInteractable(Available_);
}

void RVPlayerButton::SetInteractable(bool interactable) {
    if (engine::Button* button = Button())
        button->SetInteractable(interactable);
}

void RVPlayerButton::OnClicked() {
    if (!Available_)
        return;
    engine::Ref<RVPlayerButton> self(this);
    const std::string source = Source_;
    AdsSystem::Call([self, source](IAdsManager* manager) {
        if (!manager)
            return;
        manager->ShowRewardedVideoAd(source, [self](const RewardedVideoAdShowResult& result) {
            // The video may close after the button has gone.
            if (RVPlayerButton* button = self.Get())
                button->AdShownResult.Emit(result.Source, result.ShouldBeRewarded);
        });
    });
}

}  // namespace tovrin
