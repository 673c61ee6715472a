/*
 * Turns input edges and a frame hook into calls on UI handlers. Button actions drive OnPress,
 * OnRelease, OnSubmit and OnBackspace, while OnFrame looks after hover, text capture and dragging.
 * Pointer paths start from RaycastTopmost and then look for a handler from the object hit. press_,
 * held_ and dragObject_ carry a press through to its release, and selected_ decides which input
 * field receives keys. State is updated before handlers run, because a handler may call back into
 * the event system.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchSurface.h"

namespace engine {
namespace {

// Right after the input pass (order -100), before anything else of the frame.
constexpr int kPointerHookOrder = -90;

constexpr std::string_view kBackspace = "<Keyboard>/backspace";

std::unique_ptr<InputAction> MakeButton(std::string name, std::string_view control) {
    auto action = std::make_unique<InputAction>(std::move(name), InputActionType::Button,
                                                std::vector<std::string>{std::string(control)});
    action->Enable();
    return action;
}

// Looks only at the selected object itself; returns nullptr for no selection, no field or an
// unfocused field.
InputField* FocusedField(GameObject* selected) {
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->isFocused() ? field : nullptr;
}

}  // namespace

/// What the pointer-route filter may reach: it is kept by the input system, which may outlive
/// this event system by a moment while the Engine goes down.
struct EventSystem::Shared {
    EventSystem* owner = nullptr;
};

EventSystem::EventSystem(Engine& engine)
    : shared_(std::make_shared<Shared>()), route_(InputControlPaths::kSpace) {
    shared_->owner = this;
    pointer_ = MakeButton("UIPointer", InputControlPaths::kPointerPress);
    pointer_->started.Subscribe(
        [this](const InputActionCallbackContext&) { OnPress(InputSystem::pointerPosition()); });
    pointer_->cancelled.Subscribe(
        [this](const InputActionCallbackContext&) { OnRelease(InputSystem::pointerPosition()); });
    submit_ = MakeButton("UISubmit", InputControlPaths::kEnter);
    submit_->started.Subscribe([this](const InputActionCallbackContext&) { OnSubmit(); });
    backspace_ = MakeButton("UIBackspace", kBackspace);
    backspace_->started.Subscribe([this](const InputActionCallbackContext&) { OnBackspace(); });
    textTyped_ = InputSystem::ConnectText([this](std::string_view text) { FeedText(text); });
    engine.AddFrameHook(
        FrameStage::EarlyUpdate, [this] { OnFrame(); }, kPointerHookOrder);
    InstallRoute();
}

EventSystem::~EventSystem() {
    // A filter call that still holds Shared then sees no owner and lets the press through, instead
    // of reaching into a destroyed object.
    shared_->owner = nullptr;
}

EventSystem& EventSystem::Current() {
    return Engine::Current().Extension<EventSystem>();
}

EventSystem* EventSystem::CurrentOrNull() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindExtension<EventSystem>() : nullptr;
}

void EventSystem::InstallRoute() {
    // The filter holds only a weak reference, so it does not keep Shared alive; once Shared is
    // gone, each press reaches gameplay.
    std::weak_ptr<Shared> weak = shared_;
    InputSystem::SetPointerPressRoute(route_, [weak](Vector2 position) {
        auto shared = weak.lock();
        return !shared || !shared->owner || shared->owner->PressReachesGameplay(position);
    });
}

void EventSystem::SetPointerPressRoute(std::string_view control) {
    // InstallRoute() reads route_, so the new control must be stored first.
    route_ = std::string(control);
    InstallRoute();
}

void EventSystem::SetUnhandledPressesReachGameplay(bool value) {
    unhandledReachGameplay_ = value;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct Ranked {
        RaycastResult result;
        int canvasRank;
    };
    std::vector<Ranked> ranked;
    // Counts raycasters in the order found, to break ties between canvases of equal sorting order.
    int rank = 0;
    std::vector<RaycastResult> found;
    for (const GraphicRaycaster* raycaster : FindObjectsOfType<GraphicRaycaster>()) {
        found.clear();
        raycaster->Raycast(screenPoint, found);
        for (RaycastResult& r : found) ranked.push_back({std::move(r), rank});
        ++rank;
    }
    // Comparing with > puts the largest key first. With sorting order 0 on two canvases, rank 1 at
    // depth 0 precedes rank 0 at depth 5; depth decides only within one canvas. Full ties keep the
    // order in which they were found.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.result.sortingOrder, a.canvasRank, a.result.depth) >
               std::tie(b.result.sortingOrder, b.canvasRank, b.result.depth);
    });
    std::vector<RaycastResult> results;
    results.reserve(ranked.size());
    for (Ranked& r : ranked) results.push_back(std::move(r.result));
    return results;
}

GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool EventSystem::PressReachesGameplay(Vector2 screenPoint) const {
    GameObject* top = RaycastTopmost(screenPoint);
    if (!top)
        return unhandledReachGameplay_;
    // A hit that leads to a TouchSurface passes the press on, whatever unhandledReachGameplay_
    // says.
    return FindEventHandler<TouchSurface>(top) != nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (selected_.Get() == object)
        return;
    GameObject* previous = selected_.Get();
    // Stored before the handlers run, so OnDeselect already sees the new selection. If it selects
    // a third object, the nested call completes that change and the check below skips OnSelect for
    // this one.
    selected_ = object;
    if (previous) {
        if (auto* handler = FindEventHandler<IDeselectHandler>(previous))
            handler->OnDeselect();
    }
    // The deselect handler may have selected something else meanwhile.
    if (object && selected_.Get() == object) {
        if (auto* handler = FindEventHandler<ISelectHandler>(object))
            handler->OnSelect();
    }
}

void EventSystem::OnPress(Vector2 position) {
    GameObject* hit = RaycastTopmost(position);
    held_ = true;
    lastPosition_ = position;
    // Starts from a blank record so that nothing of an earlier press remains.
    press_ = PointerEventData{};
    press_.position = position;
    press_.pressPosition = position;
    press_.pointerCurrentRaycast = hit;
    press_.rawPointerPress = hit;

    // Pressing anything that does not lead to the selected object clears the selection, empty
    // space included. Nothing is selected here. This runs before OnPointerDown, so a selection
    // made by that handler survives.
    if (FindEventHandlerObject<ISelectHandler>(hit) != selected_.Get())
        SetSelectedGameObject(nullptr);

    GameObject* pressed = FindEventHandlerObject<IPointerDownHandler>(hit);
    // Lets an object that handles clicks but not presses still be clicked.
    if (!pressed)
        pressed = FindEventHandlerObject<IPointerClickHandler>(hit);
    press_.pointerPress = pressed;
    // Fixed at the press, so drags keep going to this object after the pointer has left it.
    dragObject_ = FindEventHandlerObject<IDragHandler>(hit);
    if (auto* handler = FindEventHandler<IPointerDownHandler>(hit))
        handler->OnPointerDown(press_);
}

void EventSystem::OnRelease(Vector2 position) {
    // A release without a recorded press is ignored.
    if (!held_)
        return;
    held_ = false;
    dragObject_.Reset();
    GameObject* hit = RaycastTopmost(position);
    // The handlers get a copy, because press_ is cleared first; during OnPointerUp and
    // OnPointerClick, pressedObject() is already nullptr.
    PointerEventData data = press_;
    data.position = position;
    data.pointerCurrentRaycast = hit;
    press_ = PointerEventData{};

    GameObject* pressed = data.pointerPress.Get();
    if (auto* handler = FindEventHandler<IPointerUpHandler>(pressed))
        handler->OnPointerUp(data);
    GameObject* clickObject = FindEventHandlerObject<IPointerClickHandler>(hit);
    // A click needs the click handler under the release to be the very object that took the press.
    // If a child took it through its press handler and only its parent handles clicks, the two
    // differ and no click is sent.
    if (pressed && clickObject == pressed) {
        if (auto* handler = FindEventHandler<IPointerClickHandler>(pressed))
            handler->OnPointerClick(data);
    }
}

void EventSystem::OnFrame() {
    // Hover and text capture come before the early return because they are needed with no drag in
    // progress.
    UpdateHover();
    UpdateTextCapture();
    if (!held_ || !dragObject_)
        return;
    const Vector2 position = InputSystem::pointerPosition();
    // lastPosition_ starts at the press position, so holding still sends no OnDrag.
    if (position == lastPosition_)
        return;
    lastPosition_ = position;
    press_.position = position;
    press_.pointerCurrentRaycast = RaycastTopmost(position);
    if (auto* handler = FindEventHandler<IDragHandler>(dragObject_.Get()))
        handler->OnDrag(press_);
}

void EventSystem::UpdateHover() {
    // Without a pointer (headless runs without pointer input) nothing is raycast.
    if (!hovered_ && !InputSystem::IsPointerOnScreen())
        return;
    const Vector2 position = InputSystem::pointerPosition();
    // Off screen the hit is nullptr, so an object still hovered gets its exit call.
    GameObject* hit = InputSystem::IsPointerOnScreen() ? RaycastTopmost(position) : nullptr;
    GameObject* entered = FindEventHandlerObject<IPointerEnterHandler>(hit);
    if (entered == hovered_.Get())
        return;
    PointerEventData data;
    data.position = position;
    data.pointerCurrentRaycast = hit;
    GameObject* left = hovered_.Get();
    // Updated before the exit handlers, so hoveredObject() already names the new object while they
    // run.
    hovered_ = entered;
    ForEachHandlerOn<IPointerExitHandler>(
        left, [&data](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    // An exit handler may have changed what is hovered.
    if (entered && hovered_.Get() == entered) {
        ForEachHandlerOn<IPointerEnterHandler>(
            entered, [&data](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
    }
}

void EventSystem::UpdateTextCapture() {
    // Polled every frame, so a field that loses focus by any route also ends the capture. The
    // setter is called only on a difference.
    const bool typing = FocusedField(selected_.Get()) != nullptr;
    if (typing != InputSystem::IsTextCaptured())
        InputSystem::SetTextCapture(typing);
}

void EventSystem::OnSubmit() {
    if (InputField* field = FocusedField(selected_.Get()))
        field->DeactivateInputField();
}

void EventSystem::OnBackspace() {
    if (InputField* field = FocusedField(selected_.Get()))
        field->Backspace();
}

void EventSystem::FeedText(std::string_view text) {
    // Text that arrives with no focused field is dropped.
    if (InputField* field = FocusedField(selected_.Get()))
        field->AppendText(text);
}

}  // namespace engine
