#pragma once
// UIScreenReport: what a run's summary tells about the screens, so a script can see which
// screen is up and where its buttons are without reading pixels:
//
//   "uiScenesShown": [{"name":"CoinUIScene","frame":3},{"name":"MainScreenUIScene","frame":57}]
//       the UI units shown now, in the order they were last activated, each with the engine
//       frame (Time::frameCount(), as replay files count) of that activation;
//   "uiSceneActivations": [{"name":"MainScreenUIScene","frame":9}, ...]
//       every activation of the run in order (a screen shown and left again stays listed);
//   "uiButtons": [{"tag":"BUTTON_SETTINGS","x":270,"y":812,"width":200,"height":90,
//                  "pressable":true}, ...]
//       every active button: its centre and size in the game's logical pixels with the origin
//       at the top-left (as read off a screenshot, and as replay files give pointer positions),
//       and whether a tap at its centre would click it now (UIAutomation::CanPress).
//
// Attach() adds both keys to RunSummary for as long as the report lives.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace tovrin {

class UIController;

class UIScreenReport {
  public:
    static constexpr const char* SHOWN_KEY = "uiScenesShown";
    static constexpr const char* ACTIVATIONS_KEY = "uiSceneActivations";
    static constexpr const char* BUTTONS_KEY = "uiButtons";

    /// Starts following controller activations; adds the summary keys.
    UIScreenReport();
    ~UIScreenReport();
    UIScreenReport(const UIScreenReport&) = delete;
    UIScreenReport& operator=(const UIScreenReport&) = delete;

    struct ShownScreen {
        std::string name;
        std::int64_t frame = 0;
    };
    /// The units shown now, in the order of their latest activation.
    const std::vector<ShownScreen>& Shown() const { return shown_; }
    /// Every activation so far, in order.
    const std::vector<ShownScreen>& Activations() const { return activations_; }

    struct ButtonPlace {
        std::string tag;
        engine::Vector2 center;  ///< top-left origin, logical pixels
        engine::Vector2 size;
        bool pressable = false;
    };
    /// Every active button now, in creation order.
    static std::vector<ButtonPlace> Buttons();

    static std::string ScreensJson(const std::vector<ShownScreen>& screens);
    static std::string ButtonsJson();

  private:
    void OnActivated(UIController& controller);
    void OnDeactivated(UIController& controller);

    std::vector<ShownScreen> shown_;
    std::vector<ShownScreen> activations_;
};

}  // namespace tovrin
