#pragma once
// CoinCollectAnimationHandler: the little coin shown where a coin was collected. It is a
// copy of CoinTemplate (nothing without one), placed at the collect position and removed
// after Duration seconds; it never touches the coin balance, which the rewards change.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace tovrin {

class CoinCollectAnimationHandler {
  public:
    engine::Template CoinTemplate;
    float Duration = 0.6f;

    /// Called on the gameplay manager's first frame.
    void Init() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }
    /// Plays from `position` (world units).
    void Play(engine::Vector3 position);
    /// Plays so far.
    std::int64_t PlayCount() const { return playCount_; }

  private:
    bool initialized_ = false;
    std::int64_t playCount_ = 0;
};

}  // namespace tovrin
