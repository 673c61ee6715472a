/*
 * Forwards settings and spatial queries to the PhysicsWorld of the current Engine, fetched anew on
 * each call. Overlap queries have two stages: Box2D's broad phase gathers fixtures whose boxes
 * meet the query box, then Accepts and an exact shape test narrow them down. One collider may own
 * several fixtures, so overlap hits are sorted and deduplicated before use. Raycasts filter inside
 * the callback instead, so a rejected fixture does not shorten the ray.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldInternal.h"
#include "engine/physics/ShapeGeometryInternal.h"

namespace engine {
namespace {

using detail::FromB2;
using detail::PhysicsWorld;
using detail::ToB2;

// Rays longer than this are cut to it (Box2D works in floats around the origin).
constexpr float kLongestRay = 100000.0f;

// PhysicsWorld::Attach stores the Collider's address in the user data of the fixtures it creates.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool Accepts(const PhysicsWorld& world, b2Fixture* fixture, std::int32_t layerMask) {
    Collider* c = ColliderOf(fixture);
    if (!c || !fixture->GetBody()->IsEnabled())
        return false;
    if (fixture->IsSensor() && !world.queriesHitTriggers)
        return false;
    // Unsigned, so that the test also works for bit 31. A mask of 5 (binary 101) lets layers 0 and
    // 2 pass; -1 has all bits set.
    auto mask = static_cast<std::uint32_t>(layerMask);
    return (mask & (1u << c->gameObject().layer())) != 0;
}

class Collect final : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // Returning true tells Box2D to carry on, so all candidates are gathered.
        return true;
    }
    std::vector<b2Fixture*> found;
};

class ClosestRay final : public b2RayCastCallback {
  public:
    ClosestRay(const PhysicsWorld& world, std::int32_t mask) : world_(world), mask_(mask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        if (!Accepts(world_, fixture, mask_))
            return -1.0f;  // ignore and go on
        hit.collider = ColliderOf(fixture);
        hit.point = FromB2(point);
        hit.normal = FromB2(normal);
        hit.fraction = fraction;
        return fraction;  // clip the ray: only closer hits are reported after this
    }
    RaycastHit2D hit;

  private:
    const PhysicsWorld& world_;
    std::int32_t mask_;
};

// Sorting puts repeated colliders side by side, which std::unique relies on, and makes the result
// independent of the broad phase's order.
void SortByCreation(std::vector<Collider*>& colliders) {
    std::sort(colliders.begin(), colliders.end(),
              [](Collider* a, Collider* b) { return a->instanceId() < b->instanceId(); });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

}  // namespace

Vector2 Physics2D::gravity() {
    auto* world = PhysicsWorld::Current();
    // Current() is nullptr only when there is no current Engine, so that is when the fallback is
    // read.
    return world ? FromB2(world->world().GetGravity()) : Vector2{0.0f, -9.81f};
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (auto* world = PhysicsWorld::Current())
        world->world().SetGravity(ToB2(gravity));
}

int Physics2D::velocityIterations() {
    auto* world = PhysicsWorld::Current();
    return world ? world->velocityIterations : 8;
}

void Physics2D::SetVelocityIterations(int iterations) {
    // Zero and negative counts are ignored and the previous value stays.
    if (auto* world = PhysicsWorld::Current(); world && iterations > 0)
        world->velocityIterations = iterations;
}

int Physics2D::positionIterations() {
    auto* world = PhysicsWorld::Current();
    return world ? world->positionIterations : 3;
}

void Physics2D::SetPositionIterations(int iterations) {
    if (auto* world = PhysicsWorld::Current(); world && iterations > 0)
        world->positionIterations = iterations;
}

float Physics2D::kinematicTeleportDistance() {
    auto* world = PhysicsWorld::Current();
    return world ? world->kinematicTeleportDistance : 1.0f;
}

void Physics2D::SetKinematicTeleportDistance(float metres) {
    // Zero is accepted: any change of position then teleports, because sweeping needs a distance
    // no greater than this value.
    if (auto* world = PhysicsWorld::Current(); world && metres >= 0.0f)
        world->kinematicTeleportDistance = metres;
}

bool Physics2D::queriesHitTriggers() {
    auto* world = PhysicsWorld::Current();
    return world ? world->queriesHitTriggers : true;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    if (auto* world = PhysicsWorld::Current())
        world->queriesHitTriggers = hit;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The world stores which layers do collide, hence the negation. Layers outside 0..31 are
    // ignored there.
    if (auto* world = PhysicsWorld::Current())
        world->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    auto* world = PhysicsWorld::Current();
    return world && !world->LayersCollide(layerA, layerB);
}

Collider* Physics2D::OverlapPoint(Vector2 point, std::int32_t layerMask) {
    auto* world = PhysicsWorld::Current();
    if (!world)
        return nullptr;
    // The broad phase needs a box, so the point is padded slightly; TestPoint then decides with
    // the point itself.
    constexpr float kPad = 1e-4f;
    b2AABB box;
    box.lowerBound = {point.x - kPad, point.y - kPad};
    box.upperBound = {point.x + kPad, point.y + kPad};
    Collect query;
    world->world().QueryAABB(&query, box);
    std::vector<Collider*> hits;
    for (b2Fixture* f : query.found) {
        if (Accepts(*world, f, layerMask) && f->TestPoint(ToB2(point)))
            hits.push_back(ColliderOf(f));
    }
    SortByCreation(hits);
    // When several colliders contain the point, the one with the lowest instance id wins.
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vector2 center, float radius,
                                                   std::int32_t layerMask) {
    std::vector<Collider*> hits;
    auto* world = PhysicsWorld::Current();
    // Written as a negation so that a NaN radius is refused along with zero and negative ones.
    if (!world || !(radius > 0.0f))
        return hits;
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    Collect query;
    world->world().QueryAABB(&query, box);
    b2CircleShape circle;
    // The circle sits at its local origin; the transform below carries it to the center.
    circle.m_p.SetZero();
    circle.m_radius = radius;
    b2Transform at;
    at.Set(ToB2(center), 0.0f);
    for (b2Fixture* f : query.found) {
        if (!Accepts(*world, f, layerMask))
            continue;
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform()))
            hits.push_back(ColliderOf(f));
    }
    SortByCreation(hits);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                std::int32_t layerMask) {
    auto* world = PhysicsWorld::Current();
    Vector2 unit = direction.normalized();
    // The negated comparison also refuses a NaN distance. The default, infinity, passes and is cut
    // below.
    if (!world || unit == Vector2{} || !(distance > 0.0f))
        return {};
    float length = std::min(distance, kLongestRay);
    Vector2 end = origin + unit * length;
    ClosestRay ray(*world, layerMask);
    world->world().RayCast(&ray, ToB2(origin), ToB2(end));
    RaycastHit2D hit = ray.hit;
    // The fraction refers to the cut length, not to the distance asked for: 0.25 on an infinite
    // ray gives 0.25 * 100000 = 25000.
    if (hit)
        hit.distance = hit.fraction * length;
    return hit;
}

}  // namespace engine
