/*
 * Combines the canvas groups around an object through one upward walk, VisitGroups, which the
 * three static queries share. Each passes a visitor that folds a group into its result and returns
 * false to end the walk early. With no enabled group the starting values stand: alpha 1,
 * interaction and raycasts allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include <functional>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

/// Visits the enabled groups from `object` upwards until one ignores its parents or `visit`
/// answers false.
void VisitGroups(const GameObject& object, const std::function<bool(const CanvasGroup&)>& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group adds nothing, and its ignoreParentGroups does not stop the walk.
            if (!group->enabled())
                continue;
            if (!visit(*group))
                return;
            // Only noted here, so the other groups on the same object still count before the walk
            // ends.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop)
            return;
    }
}

}  // namespace

CanvasGroup::CanvasGroup(const CanvasGroupDef& def)
    : interactable_(def.interactable),
      blocksRaycasts_(def.blocksRaycasts),
      ignoreParentGroups_(def.ignoreParentGroups) {
    SetAlpha(def.alpha);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    VisitGroups(object, [&alpha](const CanvasGroup& g) {
        // Groups of 0.5 and 0.4 give 0.2.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&allowed](const CanvasGroup& g) {
        // Plain assignment is enough: the first false ends the walk and so remains the answer.
        allowed = g.interactable();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&allowed](const CanvasGroup& g) {
        allowed = g.blocksRaycasts();
        return allowed;
    });
    return allowed;
}

}  // namespace engine
