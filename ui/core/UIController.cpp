#include "ui/core/UIController.h"

#include "engine/core/GameObject.h"

namespace tovrin {

void UIController::AddActivated(const ControllerCallback& callback) {
    Activated_ = Activated_.Added(callback);
}

void UIController::RemoveActivated(const ControllerCallback& callback) {
    Activated_ = Activated_.WithoutLast(callback);
}

void UIController::AddDeactivated(const ControllerCallback& callback) {
    Deactivated_ = Deactivated_.Added(callback);
}

void UIController::RemoveDeactivated(const ControllerCallback& callback) {
    Deactivated_ = Deactivated_.WithoutLast(callback);
}

void UIController::Awake() {
    createdAsRoot_ = transform().parent() == nullptr;
    createdInScene_ = &gameObject().scene();
    UICanvas* canvas = nullptr;
    switch (TargetCanvas_) {
        case UICanvasTarget::Master:
            canvas = UICanvas::MasterCanvas();
            break;
        case UICanvasTarget::Custom:
            canvas = UICanvasMap::FindCanvas(TargetCanvasName_);
            break;
        case UICanvasTarget::Self:
            break;
    }
    if (canvas)
        canvas->Attach(*this);
}

bool UIController::CreatedAsRootOf(const engine::Scene& scene) const {
    return createdAsRoot_ && createdInScene_.Get() == &scene;
}

void UIController::Show() {
    gameObject().SetActive(true);
}

void UIController::Dismiss() {
    gameObject().SetActive(false);
}

void UIController::OnActivated() {
    Activated_.Invoke(*this);
}

void UIController::OnDeactivated() {
    Deactivated_.Invoke(*this);
}

void UIController::CollectElements() {
    Elements_.clear();
    for (UIElementBase* element : GetComponentsInChildren<UIElementBase>(true))
        Elements_.emplace_back(element);
}

}  // namespace tovrin
