#pragma once
// Test support for the configuration layer: a fresh engine, the frame's registries and the
// Flight helper emptied around each test, the test environment of the remote tests (with
// known page addresses and game-services host), and the Flight tables a test gives.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/SingletonInstance.h"
#include "remote/FlightHelper.h"
#include "remote/FlightRowText.h"
#include "remote/FlightTableBuilder.h"
#include "remote/ServerOverrides.h"
#include "remote/config/ConfigSystem.h"
#include "remote/config/EagerConfigSystem.h"
#include "tests/frame/FrameTestSupport.h"
#include "tests/remote/FlightReplyText.h"
#include "tests/remote/RemoteTestEnvironment.h"

namespace tovrin::test {

/// Rows as (table name, row text), the row text as a Flight reply carries it.
using FlightRows = std::vector<std::pair<std::string, std::string>>;

/// The rows of the shipped tables (assets/flight/*.tsv, read as the build reads them) as
/// Flight row texts ("column=value;"), tables in file-name order; only `table`'s when named.
inline FlightRows ShippedFlightRows(std::string_view table = {}) {
    const FlightBuildResult read =
        FlightTableBuilder::ReadFolder(std::filesystem::path(TOVRIN_ASSETS_DIR) / "flight");
    EXPECT_TRUE(read.ok()) << "the shipped tables do not read";
    FlightRows rows;
    for (const FlightReplyElement& element : FlightTableBuilder::ToReply(read.tables).summaryData)
        if (table.empty() || element.dataType == table)
            rows.emplace_back(element.dataType, FlightRowText::Join(element.pairs));
    return rows;
}

inline constexpr const char* kTermsUrl = "https://www.example.test/terms?a=1";
inline constexpr const char* kPrivacyUrl = "https://www.example.test/privacy";
inline constexpr const char* kGameServicesHost = "https://services.example.test";

class ConfigTest : public RemoteEnvironmentTest {
  protected:
    void SetUp() override {
        RemoteEnvironmentTest::SetUp();
        UseEnvironment(Environment());
        ClearFrameRegistries();
        ServerOverrides::Clear();
        FlightHelper::ResetInstanceForTests();
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        StartEngine(settings);
    }

    void TearDown() override {
        engine_.reset();
        FlightHelper::ResetInstanceForTests();
        ServerOverrides::Clear();
        ClearFrameRegistries();
        RemoteEnvironmentTest::TearDown();
    }

    static EnvironmentVariables Environment() {
        EnvironmentVariables environment = TestEnvironment();
        environment.termsOfServiceUrl = kTermsUrl;
        environment.privacyPolicyUrl = kPrivacyUrl;
        environment.gameServicesHost = kGameServicesHost;
        return environment;
    }

    /// Makes `rows` the flight the Flight helper loads (as its built-in copy), replacing
    /// the tables loaded so far.
    void UseFlight(const FlightRows& rows) {
        reply_ = FlightReply(rows);
        FlightHelper::Instance().SetBuiltInSourceForTests([this] { return reply_; });
        FlightHelper::Instance().ReloadFlightData();
    }

    /// A ConfigSystem on its own object, registered in the singleton map.
    ConfigSystem& AddConfigSystem() {
        engine::GameObject& object = engine::GameObject::Create("ConfigSystem");
        ConfigSystem& system = object.AddComponent<ConfigSystem>();
        SingletonInstance::RegisterOnObject(system);
        return system;
    }

    engine::Engine& engine() { return *engine_; }

    std::string reply_;
};

}  // namespace tovrin::test
