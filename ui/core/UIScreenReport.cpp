#include "ui/core/UIScreenReport.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "frame/RunSummary.h"
#include "ui/core/UIAutomation.h"
#include "ui/core/UIButton.h"
#include "ui/core/UIController.h"

namespace tovrin {
namespace {

std::string Pixels(float value) {
    return RunSummary::Number(std::lround(value));
}

}  // namespace

UIScreenReport::UIScreenReport() {
    UIController::AddActivated({this, &UIScreenReport::OnActivated});
    UIController::AddDeactivated({this, &UIScreenReport::OnDeactivated});
    RunSummary::Set(SHOWN_KEY, [this] { return ScreensJson(shown_); });
    RunSummary::Set(ACTIVATIONS_KEY, [this] { return ScreensJson(activations_); });
    RunSummary::Set(BUTTONS_KEY, [] { return ButtonsJson(); });
}

UIScreenReport::~UIScreenReport() {
    UIController::RemoveActivated({this, &UIScreenReport::OnActivated});
    UIController::RemoveDeactivated({this, &UIScreenReport::OnDeactivated});
    RunSummary::Remove(SHOWN_KEY);
    RunSummary::Remove(ACTIVATIONS_KEY);
    RunSummary::Remove(BUTTONS_KEY);
}

void UIScreenReport::OnActivated(UIController& controller) {
    OnDeactivated(controller);
    shown_.push_back({controller.ControllerName(), engine::Time::frameCount()});
    activations_.push_back(shown_.back());
}

void UIScreenReport::OnDeactivated(UIController& controller) {
    const std::string& name = controller.ControllerName();
    std::erase_if(shown_, [&name](const ShownScreen& screen) { return screen.name == name; });
}

std::vector<UIScreenReport::ButtonPlace> UIScreenReport::Buttons() {
    std::vector<ButtonPlace> places;
    const float height = static_cast<float>(engine::Screen::height());
    for (UIButton* button : engine::FindObjectsOfType<UIButton>()) {
        const engine::Rect area = engine::RectTransform::ScreenRectOf(button->gameObject());
        if (area.width <= 0.0f || area.height <= 0.0f)
            continue;
        const engine::Vector2 center = area.center();
        places.push_back({button->Tag(),
                          {center.x, height - center.y},
                          {area.width, area.height},
                          UIAutomation::CanPress(button->Tag())});
    }
    return places;
}

std::string UIScreenReport::ScreensJson(const std::vector<ShownScreen>& screens) {
    std::string json = "[";
    for (const ShownScreen& screen : screens) {
        if (json.size() > 1)
            json += ',';
        json += "{\"name\":" + RunSummary::Text(screen.name) +
                ",\"frame\":" + RunSummary::Number(screen.frame) + "}";
    }
    return json + "]";
}

std::string UIScreenReport::ButtonsJson() {
    std::string json = "[";
    for (const ButtonPlace& place : Buttons()) {
        if (json.size() > 1)
            json += ',';
        json += "{\"tag\":" + RunSummary::Text(place.tag) + ",\"x\":" + Pixels(place.center.x) +
                ",\"y\":" + Pixels(place.center.y) + ",\"width\":" + Pixels(place.size.x) +
                ",\"height\":" + Pixels(place.size.y) +
                ",\"pressable\":" + RunSummary::Boolean(place.pressable) + "}";
    }
    return json + "]";
}

}  // namespace tovrin
