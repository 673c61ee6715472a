#pragma once
// ParallaxManager: loads the backgrounds (one per world, by the world's "Background" id) from the
// asset manager "PARALLAX_BACKGROUND_ASSETS" and keeps exactly one of them active.
//
// A request for the id last requested does nothing (its callback is not called) while the
// background it produced is still alive; once that background is gone (its scene unloaded),
// the same id loads again.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tovrin {

class ParallaxBackgroundController;

class ParallaxManager {
  public:
    static constexpr std::string_view PARALLAX_BACKGROUND_ASSETS = "PARALLAX_BACKGROUND_ASSETS";
    static constexpr std::string_view DEFAULT_PARALLAX_BACKGROUND_ID = "001";
    /// The id GetRandomParallaxBackgroundID gives without backgrounds.
    static constexpr std::string_view MISSING_PARALLAX_BACKGROUND_ID = "000";
    static constexpr float BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE = 12.24324f;
    static constexpr float BOTTOM_FOREGROUND_HEIGHT_GAME_START = 3.042864f;

    using LoadCallback = std::function<void(engine::GameObject*)>;

    ParallaxManager() = delete;

    /// The id last requested (empty at first).
    static const std::string& LoadedParallaxID();
    /// The active background, or nullptr.
    static ParallaxBackgroundController* ActiveController();

    /// Builds the background `id` (at the scene root) and hands it to `callback`; nullptr
    /// without the asset manager or the background. See the header comment for repeats.
    static void LoadParallaxBackground(std::string_view id, LoadCallback callback);
    /// A random background id, or "000" without the manager or backgrounds.
    static std::string GetRandomParallaxBackgroundID();
    /// Destroys the previous active background (when it is another one) and activates
    /// `controller`.
    static void SetupActiveController(ParallaxBackgroundController* controller);
    /// The strip heights of the main screen and of a run. The choice is kept: a background
    /// that becomes active later (a world's background still loading) takes it too.
    static void HandleMainScreenActive();
    static void HandleGameStart();
    /// Gives the active background the strip height last chosen (the main screen's at first).
    static void ApplyBottomForegroundHeight();
    /// The strip height last chosen.
    static float BottomForegroundHeight();

  private:
    /// The engine's part: the id loaded, the active background, the strip height chosen.
    struct RunState {
        std::string loadedParallaxID;
        engine::Ref<ParallaxBackgroundController> activeController;
        float bottomForegroundHeight = BOTTOM_FOREGROUND_HEIGHT_MAIN_SCREEN_ACTIVE;
    };
    static RunState& State();
};

}  // namespace tovrin
