#pragma once
// Shared pieces of the engine core tests: a fresh Engine per test with captured log lines,
// and a component that records every hook it receives.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine::test {

/// The journal the Recorder components write to, e.g. "A.Awake".
using Journal = std::vector<std::string>;

/// Records each lifecycle hook as "<label>.<Hook>" into a shared journal.
class Recorder : public Component {
  public:
    Recorder(std::shared_ptr<Journal> journal, std::string label)
        : journal_(std::move(journal)), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override {
        Note(focused ? "Focus(true)" : "Focus(false)");
    }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnMessage(std::string_view method, std::string_view argument) override {
        Note("Message(" + std::string(method) + "," + std::string(argument) + ")");
    }

    const std::string& label() const { return label_; }

  private:
    void Note(const std::string& hook) { journal_->push_back(label_ + "." + hook); }

    std::shared_ptr<Journal> journal_;
    std::string label_;
};

/// A fresh engine and log capture per test.
class CoreTest : public ::testing::Test {
  protected:
    static EngineSettings DefaultSettings() {
        EngineSettings s;
        s.useRegisteredScenes = false;
        s.runRegisteredStartHooks = false;
        return s;
    }

    Engine& engine() { return *engine_; }
    /// Journal entries with this hook name only, e.g. Only("Update").
    std::vector<std::string> Only(const std::string& hook) const {
        std::vector<std::string> out;
        for (const auto& line : *journal) {
            if (line.size() > hook.size() && line.ends_with("." + hook))
                out.push_back(line);
        }
        return out;
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    LogCapture log;
    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>(DefaultSettings());
};

}  // namespace engine::test
