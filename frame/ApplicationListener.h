#pragma once
// ApplicationListener: turns the engine's launch, pause and quit notifications into the
// observable application events. Registered in the singleton map.

#include <chrono>

#include "frame/BehaviorBase.h"

namespace tovrin {

class ApplicationListener : public BehaviorBase {
  public:
    static constexpr const char* FullTypeName = "Tovrin.ApplicationListener";

    /// Today's local date (the time of day is zero).
    static std::chrono::year_month_day CurrentDate();

    /// Notifies ApplicationLaunchEvent.
    void Start() override;
    /// Notifies going to the background or the foreground, only when the state changes.
    void OnApplicationPause(bool pause) override;
    /// Notifies ApplicationCloseEvent.
    void OnApplicationQuit() override;

    bool AppIsActive() const { return AppIsActive_; }

  private:
    bool AppIsActive_ = true;
};

}  // namespace tovrin
