/*
 * Holds screen size, dpi and sleep timeout in one ScreenState that the getters and setters share.
 * Unusable sizes and dpi values are ignored, while the sleep timeout is stored as given.
 */
#include "engine/device/Screen.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    return CurrentExtension<ScreenState>();
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

float Screen::dpi() {
    return State().dpi;
}

void Screen::SetResolution(int width, int height) {
    // Both sides are checked before either is written, so 0 by 1080 leaves the old size intact.
    if (width >= 1 && height >= 1) {
        State().width = width;
        State().height = height;
    }
}

void Screen::SetDpi(float dpi) {
    // NaN fails this comparison too, so the previous dpi stays.
    if (dpi > 0.0f) {
        State().dpi = dpi;
    }
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
}

}  // namespace engine
