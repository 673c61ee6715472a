#pragma once
// Test support for the save store: a throw-away data folder, a chosen environment (cipher
// key and switch), seeded mask offsets and a fixed clock, all undone afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"
#include "frame/EnvironmentVariables.h"
#include "frame/EventCenter.h"
#include "frame/ObservingSystem.h"
#include "progress/DateTime.h"
#include "progress/SaveData.h"

namespace tovrin::test {

inline constexpr const char* kTestKey = "w8mq3zdh5rbx0pnc2fvl7sej9oaty1ku";
/// Ticks of 2024-03-01 12:00:00.
inline constexpr std::int64_t kFixedTicks = 638'448'912'000'000'000;

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// A data folder of its own, the test key, debug logging on, seeded masks, a fixed clock and
/// empty event registries.
class SaveStoreTest : public ::testing::Test {
  protected:
    SaveStoreTest() {
        engine::DataPaths::SetPersistentDataPath(folder_.path());
        UseEnvironment(true);
        EnvironmentRuntime runtime;
        runtime.engineDebugBuild = true;
        EnvironmentVariables::SetRuntime(runtime);
        SaveData::SeedMasks(20240301);
        DateTime::SetClockOverride([] { return kFixedTicks; });
        EventCenter::Clear();
        ObservingSystem::Clear();
    }
    ~SaveStoreTest() override {
        engine_.reset();
        EventCenter::Clear();
        ObservingSystem::Clear();
        DateTime::SetClockOverride({});
        EnvironmentVariables::SetRuntime(EnvironmentRuntime{});
        EnvironmentVariables::ResetCurrent();
        engine::DataPaths::SetPersistentDataPath({});
    }

    static void UseEnvironment(bool encrypt, const std::string& key = kTestKey) {
        EnvironmentVariables environment;
        environment.isDebugBuild = true;
        environment.debugLog = true;
        environment.encryptSaveData = encrypt;
        environment.saveDataAesKey = key;
        environment.saveGamePassword = "Hq7ZbX2wLm4R";
        EnvironmentVariables::SetCurrent(environment);
    }

    std::filesystem::path Documents() const { return folder_.path() / "Documents"; }

    /// A test's engine: no scenes or start hooks of the game.
    static engine::EngineSettings TestEngine() {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        return settings;
    }
    /// A fresh Engine (the save store's settings are its own); the one before goes first.
    engine::Engine& StartEngine(const engine::EngineSettings& settings = TestEngine()) {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(settings);
        return *engine_;
    }

    engine::TemporaryFolder folder_;
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(TestEngine());
};

}  // namespace tovrin::test
