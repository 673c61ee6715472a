/*
 * Maps the UI system's shown screens to one screen kind, and turns a request to press a tagged
 * button into a pointer tap. Press looks the button up afresh, lets CanPress judge it and taps
 * only then. The last tapped button and its frame number are the only state kept between calls,
 * and they throttle repeats.
 */
#include "tools/autoplay/ScreenPilot.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "frame/SceneNames.h"
#include "frame/SingletonMap.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"
#include "ui/core/UISystem.h"

namespace tovrin::autoplay {
namespace {

// Climbs from the hit object through its parents, so a hit on a label or image nested in the
// button counts as the button. A null hit gives false.
bool IsWithin(const engine::GameObject* hit, const engine::GameObject& object) {
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == &object)
            return true;
    }
    return false;
}

}  // namespace

bool ScreenPilot::IsShown(std::string_view uiName) {
    const UISystem* ui = SingletonMap::GetInstance<UISystem>();
    return ui && ui->IsShown(uiName);
}

ScreenKind ScreenPilot::Current() {
    if (!SingletonMap::GetInstance<UISystem>())
        return ScreenKind::None;
    if (IsShown(SceneNames::UI_GAME_WON))
        return ScreenKind::Win;
    if (IsShown(SceneNames::UI_GAME_OVER))
        return ScreenKind::GameOver;
    if (IsShown(SceneNames::UI_GAME))
        return ScreenKind::Game;
    if (IsShown(SceneNames::UI_MAIN))
        return ScreenKind::Main;
    return ScreenKind::Other;
}

UIButton* ScreenPilot::FindButton(std::string_view uiName, std::string_view tag) {
    const UISystem* ui = SingletonMap::GetInstance<UISystem>();
    const UIScene* scene = ui ? ui->FindLoadedUi(uiName) : nullptr;
    const UIController* controller = scene ? scene->Controller.Get() : nullptr;
    return controller ? controller->GetElement<UIButton>(tag) : nullptr;
}

bool ScreenPilot::CanPress(const UIButton& button) {
    if (!button.gameObject().activeInHierarchy() || !button.isActiveAndEnabled() ||
        !button.IsInteractable() || !button.IsClickable())
        return false;
    const std::optional<engine::Vector2> centre =
        engine::PointerInput::ScreenCenterOf(button.gameObject());
    if (!centre)
        return false;
    const engine::EventSystem* events = engine::EventSystem::CurrentOrNull();
    return events && IsWithin(events->RaycastTopmost(*centre), button.gameObject());
}

bool ScreenPilot::Press(std::string_view uiName, std::string_view tag, std::int64_t frame) {
    UIButton* button = FindButton(uiName, tag);
    if (!button || !CanPress(*button))
        return false;
    // The wait binds only the same button: tapped at frame 500, it is refused through frame 619
    // and allowed again at 620.
    if (button == lastButton_ && frame - lastPress_ < kRepressFrames)
        return false;
    // The dereference relies on CanPress having just found a centre for this object.
    engine::PointerInput::Tap(*engine::PointerInput::ScreenCenterOf(button->gameObject()));
    lastButton_ = button;
    lastPress_ = frame;
    return true;
}

}  // namespace tovrin::autoplay
