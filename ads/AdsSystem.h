#pragma once
// AdsSystem: the static access point through which screens and components reach the live
// engine's ads manager. There is none until the game's ads system sets one; every caller copes
// with that (nothing is shown, callbacks run at once). The last manager set stays current
// until its engine goes.

#include <functional>
#include <memory>

#include "ads/IAdsManager.h"
#include "engine/core/Engine.h"

namespace tovrin {

class AdsSystem {
  public:
    AdsSystem() = delete;

    /// The current manager, or nullptr.
    static IAdsManager* AdsManager() { return Manager().get(); }
    /// Replaces the current manager (nullptr: none).
    static void SetManager(std::shared_ptr<IAdsManager> manager) { Manager() = std::move(manager); }
    /// Runs `action` with the current manager, also when there is none (nullptr): every action
    /// checks for that itself. The manager is kept alive for the call.
    static void Call(const std::function<void(IAdsManager*)>& action) {
        const std::shared_ptr<IAdsManager> current = Manager();
        if (action)
            action(current.get());
    }
    /// The current manager's rewarded-video availability; false without a manager.
    static bool IsRewardedVideoAdsAvailable() {
        const IAdsManager* manager = AdsManager();
        return manager && manager->IsRewardedVideoAdsAvailable();
    }

  private:
    /// The live engine's manager, released with that engine.
    struct RunManager {
        std::shared_ptr<IAdsManager> manager;
    };
    static std::shared_ptr<IAdsManager>& Manager() {
        return engine::CurrentExtension<RunManager>().manager;
    }
};

}  // namespace tovrin
