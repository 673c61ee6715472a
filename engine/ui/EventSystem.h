#pragma once
// EventSystem: routes pointer and keyboard input to the UI. One per Engine (an Engine
// extension), started by the first Canvas or GraphicRaycaster that wakes, or by Current().
//
// Pointer input takes the same path as a finger or the mouse: the input system's pointer
// control ("<Pointer>/press", fed from SDL events; see PointerInput for feeding it from code).
// In the input pass of the EarlyUpdate stage, each press and release edge is hit-tested against the
// raycast targets of every enabled canvas with a GraphicRaycaster: canvases in descending render
// order (later canvases first among equal orders), targets within a canvas in reverse draw order.
// The topmost target takes the event (see PointerEvents.h for the press, release, click and drag
// rules); nothing behind it sees it.
//
// The pointer-press route: a pointer press also presses the gameplay control (the space key by
// default, InputSystem::SetPointerPressRoute) only when it does not land on the UI, i.e. when
// no raycast target is under it, or the topmost one is a TouchSurface. The decision is taken
// when the press is processed, just before the UI sees it, against the UI as it stands then.
//
// Each edge is hit-tested at its own position (the one it was fed with), so a press and a
// release fed in the same frame at different places are tested where each happened.
//
// Hover: once a frame, after the input pass, the object under the pointer is found again and
// the enter and exit handlers are told when it changes (hoveredObject(); selectables show
// their highlighted state).
//
// Keyboard: while an InputField is focused, typed text (the input system's text events, or
// FeedText) goes into it, backspace deletes and enter ends the edit; the input system's text
// capture is on meanwhile, so typing does not press the gameplay keys.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class InputAction;

class EventSystem {
  public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The current Engine's event system, started on first use.
    static EventSystem& Current();
    /// The live event system, or nullptr when none was started (never starts one).
    static EventSystem* CurrentOrNull();

    /// Every raycast target under `screenPoint` (pixels, origin bottom-left), topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    /// The topmost raycast target's object under `screenPoint`, or nullptr.
    GameObject* RaycastTopmost(Vector2 screenPoint) const;
    /// Whether a pointer press at `screenPoint` goes on to the gameplay control.
    bool PressReachesGameplay(Vector2 screenPoint) const;

    /// The gameplay control pointer presses also press (empty: none). Keeps the UI's filter.
    void SetPointerPressRoute(std::string_view control);
    const std::string& pointerPressRoute() const { return route_; }
    /// Whether presses that hit no raycast target reach the gameplay control. Default true.
    void SetUnhandledPressesReachGameplay(bool value);
    bool unhandledPressesReachGameplay() const { return unhandledReachGameplay_; }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler).
    void SetSelectedGameObject(GameObject* object);
    /// The object that took the press in progress, or nullptr.
    GameObject* pressedObject() const { return press_.pointerPress.Get(); }
    bool isPointerHeld() const { return held_; }
    /// The object whose enter handler the pointer is over, or nullptr.
    GameObject* hoveredObject() const { return hovered_.Get(); }

    /// Typed text for the focused input field (SDL text input in a windowed run).
    void FeedText(std::string_view text);

  private:
    void InstallRoute();
    void OnPress(Vector2 position);
    void OnRelease(Vector2 position);
    void OnFrame();
    void UpdateHover();
    void UpdateTextCapture();
    void OnSubmit();
    void OnBackspace();

    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<InputAction> pointer_;
    std::unique_ptr<InputAction> submit_;
    std::unique_ptr<InputAction> backspace_;
    std::string route_;
    bool unhandledReachGameplay_ = true;
    Ref<GameObject> selected_;
    PointerEventData press_;
    Ref<GameObject> dragObject_;
    Ref<GameObject> hovered_;
    Vector2 lastPosition_{};
    bool held_ = false;
    Subscription textTyped_;
};

}  // namespace engine
