#pragma once
// Shared pieces of the physics tests: an Engine that runs one physics step per frame, a
// component that writes every contact callback into a journal, and builders for the usual
// bodies.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::test {

using Journal = std::vector<std::string>;

/// Writes "<object>.<Hook>(<other object>)" for every physics callback it receives and keeps
/// the last collision's details. `react`, when set, runs inside every callback.
class ContactLog : public Component {
  public:
    explicit ContactLog(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    void OnCollisionEnter(Collision& c) override { Note("Enter", c); }
    void OnCollisionStay(Collision& c) override { Note("Stay", c); }
    void OnCollisionExit(Collision& c) override { Note("Exit", c); }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }

    std::function<void(const std::string& hook)> react;
    std::vector<ContactPoint2D> lastContacts;
    Vector2 lastRelativeVelocity{};
    Collider* lastOwnCollider = nullptr;

  private:
    void Note(const std::string& hook, Collision& c) {
        lastContacts = c.contacts();
        lastRelativeVelocity = c.relativeVelocity();
        lastOwnCollider = &c.otherCollider();
        Note(hook, c.collider());
    }
    void Note(const std::string& hook, Collider& other) {
        journal_->push_back(name() + "." + hook + "(" + other.name() + ")");
        if (react)
            react(hook);
    }

    std::shared_ptr<Journal> journal_;
};

class PhysicsTest : public ::testing::Test {
  protected:
    static EngineSettings OneStepPerFrame() {
        EngineSettings s;
        s.frameTime = 0.02;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        return s;
    }

    Engine& engine() { return *engine_; }
    void RunSteps(int steps) { engine_->RunFrames(steps); }

    /// A static box (a collider without a rigidbody).
    GameObject& Ground(const std::string& name, Vector2 at, Vector2 size) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        BoxCollider2DDef def;
        def.size = size;
        go.AddComponent<BoxCollider2D>(def);
        return go;
    }
    /// A dynamic ball of radius 0.5.
    GameObject& Ball(const std::string& name, Vector2 at, Rigidbody2DDef body = {}) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<Rigidbody2D>(body);
        go.AddComponent<CircleCollider2D>();
        return go;
    }
    ContactLog& Listen(GameObject& go) { return go.AddComponent<ContactLog>(journal); }

    /// Journal lines containing `fragment`.
    std::vector<std::string> Lines(const std::string& fragment) const {
        std::vector<std::string> out;
        for (const auto& line : *journal) {
            if (line.find(fragment) != std::string::npos)
                out.push_back(line);
        }
        return out;
    }
    int Count(const std::string& fragment) const {
        return static_cast<int>(Lines(fragment).size());
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    LogCapture log;
    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>(OneStepPerFrame());
};

}  // namespace engine::test
