#pragma once
// The coin counter (the unit "CoinUIScene"): loaded once and kept over every screen. While
// activated it follows CoinValueChangedEvent and counts the label from the old to the new
// amount over 0.3 s after 2 s. UserCoinLabelDisplay is its static front.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "progress/user/CoinValueChangedEvent.h"
#include "ui/core/UIController.h"
#include "ui/core/UILabel.h"

namespace tovrin {

class UserCoinLabelDisplayController : public UIController {
  public:
    static constexpr float ANIMATION_DURATION = 0.3f;
    static constexpr float ANIMATION_DELAY = 2.0f;

    /// Counts the label from `from` to `to`; a target equal to the last one is ignored.
    void SetAmountAnimated(std::int32_t from, std::int32_t to, float duration, float delay);
    /// Shows `amount` at once (a running count stops).
    void SetAmount(std::int32_t amount);
    /// Shows the balance `amount`: at once, unless a running count already aims at it.
    void ShowCurrentAmount(std::int32_t amount);
    std::int32_t CurrentToAmount() const { return CurrentToAmount_; }
    engine::GameObject* CoinDisplay() const { return CoinDisplay_.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~UserCoinLabelDisplayController() override { StopObserving(); }
    void OnActivated() override;
    void OnDeactivated() override;

    engine::Ref<UILabel> CoinLabel_;
    engine::Ref<engine::GameObject> CoinDisplay_;

  private:
    void OnCoinValueChanged(CoinValueChangedEvent& event);
    void StopObserving();
    void Show(std::int32_t amount);

    std::int32_t CurrentToAmount_ = 0;
    engine::Tween count_;
    bool observing_ = false;
};

class UserCoinLabelDisplay {
  public:
    UserCoinLabelDisplay() = delete;

    /// The live Engine's coin counter, or nullptr.
    static UserCoinLabelDisplayController* Controller();
    static void SetController(UserCoinLabelDisplayController* controller);

    /// Counts the label (nothing without a controller).
    static void SetAmount(std::int32_t from, std::int32_t to, float duration, float delay);
    /// Shows the user's current coin amount (a count aiming at it goes on) / the previous one
    /// at once.
    static void SetCurrentUserCoins();
    static void SetPreviousUserCoins();
};

}  // namespace tovrin
