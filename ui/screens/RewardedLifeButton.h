#pragma once
// RewardedLifeButton: the main screen's offer of extra lives for a rewarded video. It is shown
// while a video is available and no extra life waits; a rewarded video adds LifeReward_ lives
// for the next level load, hides the button and shows the extra-life indicator.

#include <cstdint>

#include "ads/RVPlayerButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class RewardedLifeButton : public BehaviorBase {
  public:
    static constexpr const char* AD_SOURCE = "main_menu_rewarded_life";

    /// Shows or hides the offer and the indicator for the current state.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    std::int32_t LifeReward_ = 2;
    /// The offer (an RVPlayerButton's object, a child of this one).
    engine::Ref<RVPlayerButton> Button_;
    /// Shown while extra lives wait for the next level.
    engine::Ref<engine::GameObject> ExtraLifeIndicator_;

  private:
    void OnAdShown(const std::string& source, bool shouldBeRewarded);

    engine::Subscription adShown_;
};

}  // namespace tovrin
