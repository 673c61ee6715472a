#pragma once
// TouchSurface: marks a raycast target whose presses go on to the gameplay controls (the
// input system's pointer-press route, the space key by default) instead of stopping at the UI.
// Put it beside the graphic of a full-screen touch area; a press on any other raycast target
// stays in the UI (a tap on a button presses no game control).

#include "engine/core/Component.h"

namespace engine {

class TouchSurface : public Component {};

}  // namespace engine
