#pragma once
// IAnimatorTrigger: the one animator operation the frame's transition cover needs. The
// engine's animator implements it; RecordingAnimator is a stand-in that records triggers.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace tovrin {

class IAnimatorTrigger {
  public:
    virtual ~IAnimatorTrigger() = default;
    virtual void SetTrigger(std::string_view triggerName) = 0;
};

/// A component that only records the triggers it was given (until the animator exists, and
/// in tests).
class RecordingAnimator : public engine::Component, public IAnimatorTrigger {
  public:
    void SetTrigger(std::string_view triggerName) override { triggers_.emplace_back(triggerName); }
    const std::vector<std::string>& Triggers() const { return triggers_; }

  private:
    std::vector<std::string> triggers_;
};

}  // namespace tovrin
