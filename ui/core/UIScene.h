#pragma once
// UIScene: a loaded UI unit as the UI system remembers it: the name it was loaded from (the
// scene's name for a scene unit) and its controller (none when the load failed with the
// exception thrower switched off).

#include <string>

#include "engine/core/Ref.h"

namespace tovrin {

class UIController;

struct UIScene {
    std::string Name;
    engine::Ref<UIController> Controller;
};

}  // namespace tovrin
