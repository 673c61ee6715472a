#include "gameplay/level/PlatformSlideAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tovrin {

engine::Transform& PlatformSlideAnimation::Moved() const {
    engine::GameObject* visual = Visual.Get();
    return visual ? visual->transform() : transform();
}

void PlatformSlideAnimation::Play(float duration) {
    Stop();
    engine::Transform& moved = Moved();
    if (&moved == &transform())
        return;  // without a visual child the platform itself would leave its collider place
    engine::Vector3 rest = moved.localPosition();
    rest.y = 0.0f;
    moved.SetLocalPosition({rest.x, -SlideDistance, rest.z});
    IsSliding_ = true;
    engine::Tweens::LocalMove(moved, rest, duration)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this] { IsSliding_ = false; });
}

void PlatformSlideAnimation::Stop() {
    engine::Transform& moved = Moved();
    if (&moved == &transform())
        return;
    engine::Tweens::Kill(moved);
    engine::Vector3 rest = moved.localPosition();
    moved.SetLocalPosition({rest.x, 0.0f, rest.z});
    IsSliding_ = false;
}

}  // namespace tovrin
