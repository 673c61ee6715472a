#pragma once
// The application's life-cycle events, notified by ApplicationListener (observable events
// without fields).

#include "frame/ObservingSystem.h"

namespace tovrin {

class ApplicationLaunchEvent : public ObservableBase<ApplicationLaunchEvent> {};
class ApplicationWentBackgroundEvent : public ObservableBase<ApplicationWentBackgroundEvent> {};
class ApplicationWentForegroundEvent : public ObservableBase<ApplicationWentForegroundEvent> {};
class ApplicationCloseEvent : public ObservableBase<ApplicationCloseEvent> {};

}  // namespace tovrin
