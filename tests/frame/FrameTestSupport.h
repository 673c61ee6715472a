#pragma once
// A fresh engine per test with the frame's process-wide registries emptied before and after,
// captured engine log lines, and a few helpers to build scenes and find objects.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "frame/EventCenter.h"
#include "frame/GlobalContext.h"
#include "frame/ObservingSystem.h"
#include "frame/ServiceLocator.h"
#include "frame/SingletonMap.h"

namespace tovrin::test {

inline void ClearFrameRegistries() {
    EventCenter::Clear();
    ObservingSystem::Clear();
    SingletonMap::Clear();
}

class FrameTest : public ::testing::Test {
  protected:
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        return settings;
    }

    FrameTest() { ClearFrameRegistries(); }
    ~FrameTest() override {
        engine_.reset();
        ClearFrameRegistries();
    }

    engine::Engine& engine() { return *engine_; }

    /// Registers a scene with this engine.
    void AddScene(int index, const std::string& name, std::function<void(engine::Scene&)> build) {
        engine().sceneRegistry().Register(index, name, std::move(build));
    }

    /// Names of the loaded scenes, in load order (without DontDestroyOnLoad).
    static std::vector<std::string> LoadedSceneNames() {
        std::vector<std::string> names;
        for (engine::Scene* scene : engine::SceneManager::loadedScenes()) {
            names.push_back(scene->name());
        }
        return names;
    }

    engine::LogCapture log_;
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(Settings());
};

}  // namespace tovrin::test
