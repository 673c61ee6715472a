#pragma once
// UIView: a piece of UI that is shown by activating its scene object and dismissed by
// deactivating it (the touch blocker is one).

#include "frame/BehaviorBase.h"

namespace tovrin {

class UIView : public BehaviorBase {
  public:
    virtual void Show();
    virtual void Dismiss();
    bool IsShown() const;
};

}  // namespace tovrin
