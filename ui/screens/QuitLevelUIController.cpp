#include "gameplay/parallax/ParallaxManager.h"
#include "ui/flow/UIManager.h"
#include "ui/screens/PlainUIControllers.h"

namespace tovrin {

void QuitLevelUIController::OnEnable() {
    if (UIButton* left = LeftButton_.Get())
        left->AddClicked({this, &QuitLevelUIController::OnLeft});
    if (UIButton* right = RightButton_.Get())
        right->AddClicked({this, &QuitLevelUIController::OnRight});
}

void QuitLevelUIController::OnDisable() {
    if (UIButton* left = LeftButton_.Get())
        left->RemoveClicked({this, &QuitLevelUIController::OnLeft});
    if (UIButton* right = RightButton_.Get())
        right->RemoveClicked({this, &QuitLevelUIController::OnRight});
}

void QuitLevelUIController::OnLeft(UIButton& /*button*/) {
    UIManager::ShowGameScreen();
}

void QuitLevelUIController::OnRight(UIButton& /*button*/) {
    ParallaxManager::HandleMainScreenActive();
    Quit.Invoke();
}

}  // namespace tovrin
