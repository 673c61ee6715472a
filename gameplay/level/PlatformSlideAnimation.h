#pragma once
// PlatformSlideAnimation: a platform's slide-in when a level's first window appears: its
// visual starts SlideDistance below and rises to its place over the given seconds. Only the
// visual child moves (the collider stays in place, and a moving platform's own sweep is not
// disturbed); the bird cannot reach a sliding platform before it has arrived.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace tovrin {

class PlatformSlideAnimation : public engine::Component {
  public:
    /// The moved child; the object itself when unset.
    engine::Ref<engine::GameObject> Visual;
    float SlideDistance = 10.0f;

    /// Slides the visual up to its rest height over `duration` seconds.
    void Play(float duration);
    /// Ends a slide at once (the visual at rest); runs when the platform is disabled.
    void Stop();
    bool IsSliding() const { return IsSliding_; }

    void OnDisable() override { Stop(); }

  private:
    engine::Transform& Moved() const;
    bool IsSliding_ = false;
};

}  // namespace tovrin
