#pragma once
// Physics2D: the settings and queries of the current Engine's 2D physics world.
//
// The world steps once per fixed step (Time::fixedDeltaTime, 0.02 s), right after the
// components' FixedUpdate: Transforms are copied to the bodies, Box2D steps, bodies are
// copied back to the Transforms, then contact callbacks are sent. Settings without an Engine
// read their defaults and setting them does nothing.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit2D {
    /// nullptr when nothing was hit.
    Collider* collider = nullptr;
    Vector2 point{};
    Vector2 normal{};
    /// Distance from the origin to the hit point, and that distance over the ray's length.
    float distance = 0.0f;
    float fraction = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
  public:
    /// Every layer.
    static constexpr std::int32_t kAllLayers = -1;

    /// Default (0, -9.81) m/s^2.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    /// Solver iterations per step (defaults 8 and 3).
    static int velocityIterations();
    static void SetVelocityIterations(int iterations);
    static int positionIterations();
    static void SetPositionIterations(int iterations);
    /// Kinematic bodies moved by their Transform farther than this (metres, between two steps)
    /// teleport instead of sweeping. Default 1.
    static float kinematicTeleportDistance();
    static void SetKinematicTeleportDistance(float metres);
    /// Whether queries report triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    /// Stops (or restores) contacts between two layers (0..31); also between triggers.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Queries see the world as of the last step (plus shapes added since).
    /// A collider whose shape contains the point (the first found), or nullptr.
    static Collider* OverlapPoint(Vector2 point, std::int32_t layerMask = kAllLayers);
    /// Every collider overlapping the circle, each once, in creation order.
    static std::vector<Collider*> OverlapCircleAll(Vector2 center, float radius,
                                                   std::int32_t layerMask = kAllLayers);
    /// The closest hit along the ray (direction need not be normalised).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                std::int32_t layerMask = kAllLayers);
};

}  // namespace engine
