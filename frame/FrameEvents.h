#pragma once
// The application frame's own EventCenter events, posted by the global context.

#include "frame/EventCenter.h"

namespace tovrin {

/// Posted once per process, one frame after the global context's first frame; services that
/// subscribed before the first scene start from it.
class OnGlobalContextReadyEvent : public IEvent {};

/// Posted when the app is paused (isPaused true) or resumed (false).
class AppPauseEvent : public IEventWithData {
  public:
    AppPauseEvent() = default;
    explicit AppPauseEvent(bool paused) : isPaused(paused) {}
    bool isPaused = false;
};

}  // namespace tovrin
