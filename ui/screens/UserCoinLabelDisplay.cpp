#include "ui/screens/UserCoinLabelDisplay.h"

#include "engine/core/Engine.h"

#include "progress/user/UserManager.h"
#include "ui/screens/NumberTweenInternal.h"
#include "ui/screens/ScreenText.h"

namespace tovrin {
namespace {

/// The coin counter of the live Engine's run.
struct CoinCounterSlot {
    engine::Ref<UserCoinLabelDisplayController> controller;
};

}  // namespace

UserCoinLabelDisplayController* UserCoinLabelDisplay::Controller() {
    const CoinCounterSlot* slot = engine::FindCurrentExtension<CoinCounterSlot>();
    return slot ? slot->controller.Get() : nullptr;
}

void UserCoinLabelDisplay::SetController(UserCoinLabelDisplayController* controller) {
    if (controller || Controller())
        engine::CurrentExtension<CoinCounterSlot>().controller = controller;
}

void UserCoinLabelDisplayController::Awake() {
    UIController::Awake();
    UserCoinLabelDisplay::SetController(this);
}

void UserCoinLabelDisplayController::Start() {
    UserManager::RequestUserData([this](UserData& user) { SetAmount(user.Coins()); });
}

void UserCoinLabelDisplayController::StopObserving() {
    if (observing_)
        CoinValueChangedEvent::RemoveObserver(
            {this, &UserCoinLabelDisplayController::OnCoinValueChanged});
    observing_ = false;
}

void UserCoinLabelDisplayController::OnDestroy() {
    StopObserving();
    if (UserCoinLabelDisplay::Controller() == this)
        UserCoinLabelDisplay::SetController(nullptr);
}

void UserCoinLabelDisplayController::OnActivated() {
    UIController::OnActivated();
    if (!observing_)
        CoinValueChangedEvent::AddObserver(
            {this, &UserCoinLabelDisplayController::OnCoinValueChanged});
    observing_ = true;
}

void UserCoinLabelDisplayController::OnDeactivated() {
    UIController::OnDeactivated();
    StopObserving();
}

void UserCoinLabelDisplayController::OnCoinValueChanged(CoinValueChangedEvent& event) {
    SetAmountAnimated(event.FromAmount, event.ToAmount, ANIMATION_DURATION, ANIMATION_DELAY);
}

void UserCoinLabelDisplayController::Show(std::int32_t amount) {
    if (UILabel* label = CoinLabel_.Get())
        label->SetText(ScreenText::WholeNumber(amount));
}

void UserCoinLabelDisplayController::SetAmountAnimated(std::int32_t from, std::int32_t to,
                                                       float duration, float delay) {
    if (to == CurrentToAmount_)
        return;
    CurrentToAmount_ = to;
    count_.Kill();
    count_ = NumberTween::Animate(*this, from, to, duration, delay,
                                  [this](std::int32_t value) { Show(value); });
}

void UserCoinLabelDisplayController::ShowCurrentAmount(std::int32_t amount) {
    // A count already on its way to this amount (coins credited as the win screen closed)
    // goes on: the label counts up instead of jumping.
    if (count_.IsActive() && CurrentToAmount_ == amount)
        return;
    SetAmount(amount);
}

void UserCoinLabelDisplayController::SetAmount(std::int32_t amount) {
    count_.Kill();
    CurrentToAmount_ = amount;
    Show(amount);
}

void UserCoinLabelDisplay::SetAmount(std::int32_t from, std::int32_t to, float duration,
                                     float delay) {
    if (UserCoinLabelDisplayController* controller = Controller())
        controller->SetAmountAnimated(from, to, duration, delay);
}

void UserCoinLabelDisplay::SetCurrentUserCoins() {
    UserCoinLabelDisplayController* controller = Controller();
    if (!controller)
        return;
    UserManager::RequestUserData(
        [controller](UserData& user) { controller->ShowCurrentAmount(user.Coins()); });
}

void UserCoinLabelDisplay::SetPreviousUserCoins() {
    UserCoinLabelDisplayController* controller = Controller();
    if (!controller)
        return;
    UserManager::RequestUserData(
        [controller](UserData& user) { controller->SetAmount(user.PreviousCoins()); });
}

}  // namespace tovrin
