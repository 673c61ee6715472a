#pragma once
// Test support: a known environment asset (debug build, debug lines on, fixed keys and
// hosts) for the duration of a test, and the captured log lines.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/SystemInfo.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/TemporaryFolder.h"
#include "frame/EnvironmentVariables.h"
#include "frame/QoDebug.h"

namespace tovrin::test {

inline constexpr const char* kTestPublicKey = "PUB-test";
inline constexpr const char* kTestPrivateKey1 = "priv-one-";
inline constexpr const char* kTestPrivateKey2 = "priv-two-";
inline constexpr const char* kTestPrivateKey3 = "priv-three";
inline constexpr const char* kTestPrivateKey = "priv-one-priv-two-priv-three";
inline constexpr const char* kTestAccountPassword = "acct-secret-0451";

/// An environment with debug switches on and the test keys in both platform records.
inline EnvironmentVariables TestEnvironment() {
    EnvironmentVariables environment;
    environment.isDebugBuild = true;
    environment.debugLog = true;
    environment.saveDataAesKey = "w8mq3zdh5rbx0pnc2fvl7sej9oaty1ku";
    environment.accountPassword = kTestAccountPassword;
    for (PlatformData* platform : {&environment.android, &environment.ios}) {
        platform->appName = "tovrin-test";
        platform->publicKey = kTestPublicKey;
        platform->privateKey1 = kTestPrivateKey1;
        platform->privateKey2 = kTestPrivateKey2;
        platform->privateKey3 = kTestPrivateKey3;
    }
    return environment;
}

/// Installs TestEnvironment() (or a given one), an editor runtime, a fresh data folder and an
/// Engine on it (its preferences and device identifier); restores on teardown.
class RemoteEnvironmentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UseEnvironment(TestEnvironment());
        engine::DataPaths::SetPersistentDataPath(dataFolder_.path());
        StartEngine();
    }
    void TearDown() override {
        engine_.reset();
        engine::DataPaths::SetPersistentDataPath({});
        EnvironmentVariables::SetRuntime(std::nullopt);
        EnvironmentVariables::ResetCurrent();
    }

    static void UseEnvironment(const EnvironmentVariables& environment, bool editor = true,
                               bool engineDebugBuild = true,
                               EnvironmentRuntime::Os os = EnvironmentRuntime::Os::Desktop) {
        EnvironmentVariables::SetCurrent(environment);
        EnvironmentRuntime runtime;
        runtime.isEditor = editor;
        runtime.engineDebugBuild = engineDebugBuild;
        runtime.os = os;
        EnvironmentVariables::SetRuntime(runtime);
    }

    /// A fresh Engine; the one before goes first (with its preferences and device identifier).
    engine::Engine& StartEngine(const engine::EngineSettings& settings = {}) {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(settings);
        return *engine_;
    }

    engine::TemporaryFolder dataFolder_;
    QoDebugCapture log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tovrin::test
