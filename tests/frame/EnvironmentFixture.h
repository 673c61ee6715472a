#pragma once
// Puts the shared environment asset and runtime back as they were after each test, so tests
// can switch debug flags and platforms freely.

#include <gtest/gtest.h>

#include "frame/EnvironmentVariables.h"

namespace tovrin::test {

/// Installs an environment with the given switches on a device of the given build kind.
inline void UseBuild(bool isDebugBuildSetting, bool debugLog, bool engineDebugBuild) {
    EnvironmentVariables environment;
    environment.isDebugBuild = isDebugBuildSetting;
    environment.debugLog = debugLog;
    EnvironmentVariables::SetCurrent(environment);
    EnvironmentRuntime runtime;
    runtime.isEditor = false;
    runtime.engineDebugBuild = engineDebugBuild;
    EnvironmentVariables::SetRuntime(runtime);
}

class EnvironmentFixture : public ::testing::Test {
  protected:
    void SetUp() override { savedEnvironment_ = EnvironmentVariables::Current(); }
    void TearDown() override {
        EnvironmentVariables::SetRuntime(std::nullopt);
        EnvironmentVariables::SetCurrent(savedEnvironment_);
    }

  private:
    EnvironmentVariables savedEnvironment_;
};

}  // namespace tovrin::test
