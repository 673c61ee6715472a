// 2D physics: what one 0.02 s physics step costs with a level's worth of bodies. The bare
// Box2D world is the floor; the engine's world (same scene through Rigidbody2D and collider
// components, with Transform sync and contact dispatch) shows what the engine adds.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kPlatforms = 20;
constexpr int kCoins = 19;  // with the bird: 40 bodies
// Platforms stand at x = 0, 3, ... 57 and the 19 coins halfway between neighbours, from 1.5 to
// 55.5.
constexpr float kSpacing = 3.0f;

/// The bird's flap: upward impulse and 5 m/s forward, as the game's default flap method gives.
void Flap(b2Body& bird) {
    b2Vec2 v = bird.GetLinearVelocity();
    // Only the forward speed is replaced; the vertical speed is kept, so the impulse adds to the
    // current rise or fall.
    bird.SetLinearVelocity({5.0f, v.y});
    // A force of 800 over one 0.02 s step is an impulse of 16. The bird's mass is its area times
    // density 1, about 0.283, so a flap adds roughly 57 m/s upward. The true flag wakes a sleeping
    // body.
    bird.ApplyLinearImpulseToCenter({0.0f, 800.0f * kStep}, true);
}

void BM_BareBox2DStep(benchmark::State& state) {
    b2World world({0.0f, -9.81f});
    b2PolygonShape platformShape;
    // SetAsBox takes half extents, so this is a 2 by 0.5 platform, matching the full size given to
    // the engine's collider below.
    platformShape.SetAsBox(1.0f, 0.25f);
    b2CircleShape coinShape;
    coinShape.m_radius = 0.3f;
    for (int i = 0; i < kPlatforms; ++i) {
        b2BodyDef def;
        // Indices 3, 7, 11, 15 and 19 are kinematic, five of the twenty; they move at their set
        // velocity and ignore gravity and impacts.
        def.type = i % 4 == 3 ? b2_kinematicBody : b2_staticBody;  // every fourth one moves
        def.position = {i * kSpacing, 0.0f};
        b2Body* body = world.CreateBody(&def);
        // Box2D clones the shape into the fixture, so one shape on the stack serves all platforms.
        body->CreateFixture(&platformShape, 1.0f);
        if (def.type == b2_kinematicBody)
            body->SetLinearVelocity({0.0f, 1.0f});
    }
    for (int i = 0; i < kCoins; ++i) {
        b2BodyDef def;
        // The body type is left at Box2D's default, static. As a sensor the fixture reports
        // overlaps but doesn't push the bird.
        def.position = {i * kSpacing + kSpacing * 0.5f, 2.0f};
        b2FixtureDef fixture;
        fixture.shape = &coinShape;
        fixture.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    b2BodyDef birdDef;
    birdDef.type = b2_dynamicBody;
    birdDef.position = {0.0f, 1.0f};
    // The scale makes the bird fall at 4.5 * 9.81, about 44 m/s².
    birdDef.gravityScale = 4.5f;
    birdDef.linearDamping = 1.0f;
    birdDef.fixedRotation = true;
    b2Body* bird = world.CreateBody(&birdDef);
    b2CircleShape birdShape;
    birdShape.m_radius = 0.3f;
    bird->CreateFixture(&birdShape, 1.0f);

    int step = 0;
    for (auto _ : state) {
        // The first step flaps, then every 40th, which is 0.8 s of simulated time.
        if (step % 40 == 0)
            Flap(*bird);
        // The bird goes back to the start once it falls below -20 or passes x = 60, one spacing
        // beyond the last platform, so it keeps meeting platforms however long the loop runs.
        // SetTransform leaves its velocity as it was.
        if (bird->GetPosition().y < -20.0f || bird->GetPosition().x > kPlatforms * kSpacing)
            bird->SetTransform({0.0f, 1.0f}, 0.0f);
        // The 8 and 3 are the solver's velocity and position iterations; changing them changes the
        // cost being measured.
        world.Step(kStep, 8, 3);
        ++step;
    }
    state.counters["bodies"] = world.GetBodyCount();
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

void BM_EngineWorldStep(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.frameTime = kStep;  // one physics step per frame
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    settings.runRegisteredModules = false;
    // The engine is created before the objects and outlives the loop. The scene below must keep
    // the same sizes, positions and speeds as the bare world, or the two times no longer compare.
    engine::Engine engine(settings);
    for (int i = 0; i < kPlatforms; ++i) {
        auto& go = engine::GameObject::Create("Platform");
        go.transform().SetPosition(engine::Vector2{i * kSpacing, 0.0f});
        go.AddComponent<engine::Rigidbody2D>(
            engine::Rigidbody2DDef{.bodyType = i % 4 == 3 ? engine::RigidbodyType2D::Kinematic
                                                          : engine::RigidbodyType2D::Static,
                                   .velocity = {0.0f, i % 4 == 3 ? 1.0f : 0.0f}});
        go.AddComponent<engine::BoxCollider2D>(engine::BoxCollider2DDef{.size = {2.0f, 0.5f}});
    }
    for (int i = 0; i < kCoins; ++i) {
        auto& go = engine::GameObject::Create("Coin");
        go.transform().SetPosition(engine::Vector2{i * kSpacing + kSpacing * 0.5f, 2.0f});
        // Coins get a collider but no Rigidbody2D, while in the bare world each has a static body
        // of its own.
        go.AddComponent<engine::CircleCollider2D>(
            engine::CircleCollider2DDef{.radius = 0.3f, .isTrigger = true});
    }
    auto& birdObject = engine::GameObject::Create("Bird");
    birdObject.transform().SetPosition(engine::Vector2{0.0f, 1.0f});
    auto& bird = birdObject.AddComponent<engine::Rigidbody2D>(
        engine::Rigidbody2DDef{.gravityScale = 4.5f,
                               .linearDrag = 1.0f,
                               .constraints = engine::RigidbodyConstraints2D::FreezeRotation});
    birdObject.AddComponent<engine::CircleCollider2D>(engine::CircleCollider2DDef{.radius = 0.3f});

    int step = 0;
    for (auto _ : state) {
        if (step % 40 == 0) {
            bird.SetVelocity({5.0f, bird.velocity().y});
            // The same impulse of 16 as in Flap, applied after the same change of forward speed.
            bird.AddForce({0.0f, 800.0f * kStep}, engine::ForceMode2D::Impulse);
        }
        // The position is read and reset through the transform instead of the physics body, so
        // this path also relies on the two being kept in sync.
        engine::Vector3 at = birdObject.transform().position();
        if (at.y < -20.0f || at.x > kPlatforms * kSpacing)
            birdObject.transform().SetPosition(engine::Vector2{0.0f, 1.0f});
        // A whole engine frame is timed, not just the physics step inside it.
        engine.Step();
        ++step;
    }
}
BENCHMARK(BM_EngineWorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
