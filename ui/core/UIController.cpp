/*
 * Places each controller on its canvas when it wakes and passes activation changes to listeners
 * shared by all controllers. Awake first records where the object was created, then attaches it.
 * OnActivated and OnDeactivated hand the controller to lists stored as an extension of the current
 * Engine, so the lists are not tied to one controller.
 */
#include "ui/core/UIController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace tovrin {
namespace {

/// The live Engine's listeners to every controller's activation.
struct ControllerListeners {
    SubscriberList<UIController&> activated;
    SubscriberList<UIController&> deactivated;
};

}  // namespace

void UIController::AddActivated(const ControllerCallback& callback) {
    auto& listeners = engine::CurrentExtension<ControllerListeners>().activated;
    // Added returns a new list, so the result must be stored back for the callback to count.
    listeners = listeners.Added(callback);
}

void UIController::RemoveActivated(const ControllerCallback& callback) {
    if (ControllerListeners* listeners = engine::FindCurrentExtension<ControllerListeners>())
        listeners->activated = listeners->activated.WithoutLast(callback);
}

void UIController::AddDeactivated(const ControllerCallback& callback) {
    auto& listeners = engine::CurrentExtension<ControllerListeners>().deactivated;
    listeners = listeners.Added(callback);
}

void UIController::RemoveDeactivated(const ControllerCallback& callback) {
    if (ControllerListeners* listeners = engine::FindCurrentExtension<ControllerListeners>())
        listeners->deactivated = listeners->deactivated.WithoutLast(callback);
}

void UIController::Awake() {
    // Both values must be read before Attach, which moves the object under the canvas and so
    // changes its parent; CreatedAsRootOf relies on them afterwards.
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
        // Self leaves the object where it is; so does a Master or Custom canvas that is not found.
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
    if (const ControllerListeners* listeners = engine::FindCurrentExtension<ControllerListeners>())
        listeners->activated.Invoke(*this);
}

void UIController::OnDeactivated() {
    if (const ControllerListeners* listeners = engine::FindCurrentExtension<ControllerListeners>())
        listeners->deactivated.Invoke(*this);
}

void UIController::CollectElements() {
    // Clearing first lets a second call rebuild the list without duplicates.
    Elements_.clear();
    for (UIElementBase* element : GetComponentsInChildren<UIElementBase>(true))
        Elements_.emplace_back(element);
}

}  // namespace tovrin
