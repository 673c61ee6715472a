#pragma once
// UICanvas: the game's handle on an engine canvas. Controllers attach themselves to a canvas by
// name (UICanvasMap), or to the one master canvas. A canvas switches its input (its raycasters)
// on a while after it is enabled, so a touch that opened a screen does not also press what
// appears under it, and off at once when it is disabled.
//
// Put it on the object of an engine Canvas; set the fields before it wakes (inside a scene or
// template build). Raycasters_ left empty is filled with the raycasters on the same object.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class UIController;

enum class UICanvasTarget { Master = 0, Self = 1, Custom = 2 };

class UICanvas : public BehaviorBase {
  public:
    static constexpr const char* MASTER_CANVAS_NAME = "MasterCanvas";
    static constexpr const char* ERROR_SECOND_MASTER = "There should only be one MasterCanvas.";

    /// The master canvas of the live Engine's run, or nullptr.
    static UICanvas* MasterCanvas();
    static UICanvas* FindCanvas(std::string_view canvasName);

    /// Puts the controller's object under this canvas (keeping its local values).
    void Attach(UIController& controller);
    void EnableInput();
    void DisableInput();
    void EnableInputAfterDelay(float delay);

    const std::string& CanvasName() const { return CanvasName_; }
    engine::Canvas* Canvas() const { return Canvas_.Get(); }
    /// Whether the raycasters are on.
    bool IsInputEnabled() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsMasterCanvas_ = false;
    std::string CanvasName_;
    std::vector<engine::Ref<engine::GraphicRaycaster>> Raycasters_;
    bool EnableInputOnActivation_ = true;
    float EnableInputActivationDelay_ = 1.0f;
    bool DisableInputOnDeactivation_ = true;

  private:
    static engine::Routine EnableInputLater(engine::Ref<UICanvas> canvas, float delay);
    void SetInput(bool enabled);

    engine::Ref<engine::Canvas> Canvas_;
    engine::RoutineHandle enableRoutine_;
    bool registered_ = false;
    /// The run's master canvas (its Engine's).
    static engine::Ref<UICanvas>& MasterCanvasSlot();
};

/// The canvases by name.
class UICanvasMap {
  public:
    static constexpr const char* ERROR_DUPLICATE = "A canvas named {0} is already registered.";

    UICanvasMap() = delete;

    /// Registers the canvas under its name; a name already taken by a live canvas is an error
    /// (raised through ExceptionThrower; nothing changes).
    static bool Add(UICanvas& canvas);
    static void Remove(UICanvas& canvas);
    static UICanvas* FindCanvas(std::string_view canvasName);

  private:
    static std::map<std::string, engine::Ref<UICanvas>, std::less<>>& Canvases();
};

}  // namespace tovrin
