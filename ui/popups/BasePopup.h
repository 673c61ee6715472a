#pragma once
// BasePopup: an accept / cancel prompt made from its own template (the app-update and rate-me
// prompts derive from it). CreatePopup builds a copy under the subclass's parent transform;
// each of the copy's answers runs its callback, then the copy deactivates and destroys itself.

#include <functional>

#include "engine/core/Template.h"
#include "frame/BehaviorBase.h"

namespace tovrin {

class BasePopup : public BehaviorBase {
  public:
    using Action = std::function<void()>;

    /// A copy of Template_ at the origin under GetParentTransform(); its BasePopup, or nullptr
    /// when the template is empty or builds no BasePopup.
    BasePopup* CreatePopup();
    void InitAction(Action accept, Action cancel, Action close);

    virtual void OnClickAccept();
    virtual void OnClickCancel();
    void OnClickClose();
    /// Deactivates and destroys this popup's object.
    void DestroyPopup();

    /// What copies are built from (the popup's own object tree).
    engine::Template Template_;
    Action acceptAction;
    Action cancelAction;
    Action closeAction;

  protected:
    /// The transform copies are placed under (nullptr: a root of the current scene).
    virtual engine::Transform* GetParentTransform() = 0;
};

}  // namespace tovrin
