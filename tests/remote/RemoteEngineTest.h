#pragma once
// Test support: a running engine with the application context (GlobalContext), which hosts
// the request routines, and a fake game-services server the environment points at.

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "frame/GlobalContext.h"
#include "progress/AES.h"
#include "remote/FlightHelper.h"
#include "remote/GeoHelper.h"
#include "remote/HttpRequest.h"
#include "remote/ServerOverrides.h"
#include "tests/remote/FakeGameServices.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {

inline constexpr const char* kFlightPath = "/quenloFlights/downloadFlight.php";
/// Generous: only a broken transfer comes near it.
inline constexpr double kWaitSeconds = 10.0;

class RemoteEngineTest : public RemoteEnvironmentTest {
  protected:
    void SetUp() override {
        RemoteEnvironmentTest::SetUp();
        environment_ = TestEnvironment();
        environment_.gameServicesHost = server_.Url();
        environment_.logServerHost = server_.Url();
        environment_.flightApi = Encipher(server_.Url(kFlightPath));
        UseEnvironment(environment_);
        ResetProcessState();
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        StartEngine(settings).Start();
        GlobalContext::OnBeforeSceneLoadRuntimeMethod();
        engine_->Step();
    }
    void TearDown() override {
        engine_.reset();
        engine::WebRequest::AbortAll();
        ResetProcessState();
        RemoteEnvironmentTest::TearDown();
    }

    static void ResetProcessState() {
        ServerOverrides::Clear();
        FlightHelper::ResetInstanceForTests();
        GeoHelper::ResetInstanceForTests();
    }

    /// The text AES-enciphered under the test environment's key.
    static std::string Encipher(const std::string& text) {
        return AES::EncryptWithKey(text, TestEnvironment().saveDataAesKey).text.value_or("");
    }

    /// Runs frames (1 ms apart) until `done` holds; false after kWaitSeconds of wall time.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            engine_->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Runs frames until no web request is in flight any more.
    bool RunUntilIdle() {
        return RunUntil([] { return engine::WebRequest::InFlightCount() == 0; });
    }

    FakeGameServices server_;
    EnvironmentVariables environment_;
};

}  // namespace tovrin::test
