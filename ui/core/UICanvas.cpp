/*
 * Switches a canvas's raycasters on and off, at once or after a delay, and keeps a register of
 * canvases by name with one master slot. Awake gathers components, claims the slot if asked to and
 * registers; OnDestroy gives both up. One routine handle holds the pending delayed enable, so a
 * later direct enable or disable cancels it.
 */
#include "ui/core/UICanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/ExceptionThrower.h"
#include "frame/TextFormat.h"
#include "ui/core/UIController.h"

namespace tovrin {

UICanvas* UICanvas::FindCanvas(std::string_view canvasName) {
    return UICanvasMap::FindCanvas(canvasName);
}

void UICanvas::Attach(UIController& controller) {
    controller.transform().SetParent(&transform(), false);
}

void UICanvas::SetInput(bool enabled) {
    for (const engine::Ref<engine::GraphicRaycaster>& raycaster : Raycasters_) {
        if (engine::GraphicRaycaster* r = raycaster.Get())
            r->SetEnabled(enabled);
    }
}

void UICanvas::EnableInput() {
    enableRoutine_.Stop();
    SetInput(true);
}

void UICanvas::DisableInput() {
    // A pending delayed enable left running would turn input back on after this call.
    enableRoutine_.Stop();
    SetInput(false);
}

bool UICanvas::IsInputEnabled() const {
    for (const engine::Ref<engine::GraphicRaycaster>& raycaster : Raycasters_) {
        // One enabled raycaster is enough; a canvas without raycasters reports false.
        if (raycaster && raycaster->enabled())
            return true;
    }
    return false;
}

// Holds a Ref across the wait, so a canvas gone by then is skipped.
engine::Routine UICanvas::EnableInputLater(engine::Ref<UICanvas> canvas, float delay) {
    co_await engine::WaitForSeconds{delay};
    // Calls SetInput rather than EnableInput, which would stop the very routine this runs in.
    if (UICanvas* c = canvas.Get())
        c->SetInput(true);
}

void UICanvas::EnableInputAfterDelay(float delay) {
    // An inactive canvas also takes the immediate path, so no routine is started on it.
    if (delay <= 0.0f || !isActiveAndEnabled()) {
        EnableInput();
        return;
    }
    enableRoutine_.Stop();
    enableRoutine_ = StartRoutine(EnableInputLater(this, delay));
}

void UICanvas::Awake() {
    Canvas_ = GetComponent<engine::Canvas>();
    // Raycasters assigned beforehand are kept; the object's own are gathered only for an empty
    // list.
    if (Raycasters_.empty()) {
        for (engine::GraphicRaycaster* r : GetComponents<engine::GraphicRaycaster>())
            Raycasters_.emplace_back(r);
    }
    if (IsMasterCanvas_) {
        engine::Ref<UICanvas>& master = MasterCanvasSlot();
        if (master && master.Get() != this) {
            ExceptionThrower::Throw(ERROR_SECOND_MASTER);
        } else {
            // The name has to be set before Add below, which uses it as the key.
            CanvasName_ = MASTER_CANVAS_NAME;
            master = this;
        }
    }
    registered_ = UICanvasMap::Add(*this);
}

void UICanvas::OnEnable() {
    if (engine::Canvas* canvas = Canvas_.Get())
        canvas->SetEnabled(true);
    if (EnableInputOnActivation_)
        EnableInputAfterDelay(EnableInputActivationDelay_);
}

void UICanvas::OnDisable() {
    if (engine::Canvas* canvas = Canvas_.Get())
        canvas->SetEnabled(false);
    if (DisableInputOnDeactivation_)
        DisableInput();
}

void UICanvas::OnDestroy() {
    if (engine::Ref<UICanvas>& master = MasterCanvasSlot(); master.Get() == this)
        master.Reset();
    if (registered_)
        UICanvasMap::Remove(*this);
}

namespace {

/// The canvases and the master canvas of the live Engine's run.
struct RunCanvases {
    // The transparent comparator lets FindCanvas search by string_view without building a
    // std::string.
    std::map<std::string, engine::Ref<UICanvas>, std::less<>> byName;
    engine::Ref<UICanvas> master;
};

}  // namespace

UICanvas* UICanvas::MasterCanvas() {
    return MasterCanvasSlot().Get();
}

engine::Ref<UICanvas>& UICanvas::MasterCanvasSlot() {
    return engine::CurrentExtension<RunCanvases>().master;
}

std::map<std::string, engine::Ref<UICanvas>, std::less<>>& UICanvasMap::Canvases() {
    return engine::CurrentExtension<RunCanvases>().byName;
}

bool UICanvasMap::Add(UICanvas& canvas) {
    auto& canvases = Canvases();
    auto it = canvases.find(canvas.CanvasName());
    // A name is refused only while a different canvas holds it; an entry whose ref is empty is
    // overwritten.
    if (it != canvases.end() && it->second && it->second.Get() != &canvas) {
        ExceptionThrower::Throw(FormatText(ERROR_DUPLICATE, {canvas.CanvasName()}));
        return false;
    }
    canvases[canvas.CanvasName()] = &canvas;
    return true;
}

void UICanvasMap::Remove(UICanvas& canvas) {
    auto& canvases = Canvases();
    // Searches by the current name, so the entry is found only if the name is unchanged since Add.
    auto it = canvases.find(canvas.CanvasName());
    if (it != canvases.end() && (!it->second || it->second.Get() == &canvas))
        canvases.erase(it);
}

UICanvas* UICanvasMap::FindCanvas(std::string_view canvasName) {
    auto& canvases = Canvases();
    auto it = canvases.find(canvasName);
    // Null for an unknown name, and also for a known one whose ref is empty.
    return it == canvases.end() ? nullptr : it->second.Get();
}

}  // namespace tovrin
