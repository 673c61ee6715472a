#pragma once
// Platform: the component on every platform template (static, moving, falling, spike and goal
// platforms). Level construction spawns platforms from pools and sets their slot index, size
// mark, inversion and top glow; the landing judgement reads their collider and position.
// Disabling the object (returning it to its pool) resets it: position (0, 0), body kinematic
// and at rest, collider enabled, top glow hidden.
//
// Geometry convention of the templates: a platform's origin is the middle of its top surface
// (its collider hangs below the origin), so a bird standing on it, whose origin is at its
// feet, has the platform's y (PlayerMovement.Land copies it) and a level item's vertical
// offset is the height of the surface the bird lands on.

#include <cstdint>
#include <string>

#include "content/PlatformType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

namespace tovrin {

class Platform : public engine::Component {
  public:
    static constexpr const char* FullTypeName = "Tovrin.Gameplay.Platform";

    /// Kinematic while standing; a falling platform switches it to dynamic.
    engine::Ref<engine::Rigidbody2D> Body;
    /// The solid collider the bird lands on; its width decides the landing judgement.
    engine::Ref<engine::Collider> BodyCollider;
    /// A highlight shown on the first platform of a level.
    engine::Ref<engine::GameObject> TopGlow;
    /// Not read by any operation (kept as scene data).
    float CenterOffset = 0.2f;
    PlatformType Type = PlatformType::Static;
    /// "s", "m" or "l"; set at spawn when the level item carries one.
    std::string SizeMark = "m";
    /// Spikes kill the bird on contact.
    bool CanKillPlayer = false;
    /// The slot number of the platform in the level; 0 for the start platform.
    std::int32_t Index = 0;

    bool IsInverted() const { return IsInverted_; }
    /// True turns the object 180 degrees about z, false resets its rotation.
    void SetIsInverted(bool isInverted);

    /// Back to the pool's resting state; runs whenever the object is disabled.
    void ResetPlatform();
    /// World position (x, y), z 0.
    void SetPlatformPosition(engine::Vector2 position);
    /// Sets the x scale only.
    void SetPlatformScale(float scale);
    void SetColliderEnabled(bool isColliderEnabled);
    void SetTopGlowEnabled(bool isTopGlowEnabled);

    bool IsGoal() const { return Type == PlatformType::Goal; }

    /// Takes the body and collider of the object when the builder left them unset.
    void Awake() override;
    void OnDisable() override { ResetPlatform(); }

  private:
    bool IsInverted_ = false;
};

}  // namespace tovrin
