/*
 * Forwards the engine's life-cycle calls to the matching event types; only pause calls are
 * filtered, through AppIsActive_.
 */
#include "frame/ApplicationListener.h"

#include <ctime>

#include "frame/ApplicationEvents.h"

namespace tovrin {

std::chrono::year_month_day ApplicationListener::CurrentDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 arrives as 124, 2, 5.
    return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

void ApplicationListener::Start() {
    ApplicationLaunchEvent::NotifyObservers();
}

void ApplicationListener::OnApplicationPause(bool pause) {
    // The two flags are opposites, so differing values mean the state is already right.
    if (AppIsActive_ != pause)
        return;
    AppIsActive_ = !pause;
    if (pause) {
        ApplicationWentBackgroundEvent::NotifyObservers();
    } else {
        ApplicationWentForegroundEvent::NotifyObservers();
    }
}

void ApplicationListener::OnApplicationQuit() {
    ApplicationCloseEvent::NotifyObservers();
}

}  // namespace tovrin
