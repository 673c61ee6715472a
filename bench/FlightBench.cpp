// Flight tables: parsing a reply of 5,000 rows into tables, against a plain nlohmann-json
// parse of the same text (the goal: within 2x), and the typed lookup of an int.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"
#include "remote/FlightHelper.h"
#include "remote/FlightReplyWriter.h"
#include "remote/FlightServerResponseParser.h"

namespace {

constexpr int kRows = 5000;
constexpr int kTables = 10;

/// 10 tables of 500 rows, each row a key and four columns, as a shipped reply looks.
const std::string& Reply() {
    static const std::string reply = [] {
        tovrin::FlightReplyContent content;
        content.flight = 42;
        content.lastUpdateHash = "0123456789abcdef";
        for (int i = 0; i < kRows; ++i) {
            const std::string table = "Table" + std::to_string(i % kTables);
            content.summaryData.push_back({table,
                                           {{"pk_Key", "Key" + std::to_string(i)},
                                            {"ConfigValue", std::to_string(i * 7)},
                                            {"IsEnabled", i % 2 ? "1" : "0"},
                                            {"Weight", std::to_string(i) + ".25"},
                                            {"Label", "row number " + std::to_string(i)}}});
        }
        return tovrin::FlightReplyWriter::Write(content);
    }();
    return reply;
}

void BM_FlightParse5000Rows(benchmark::State& state) {
    const std::string& reply = Reply();
    for (auto _ : state) {
        tovrin::FlightDataMap tables = tovrin::FlightServerResponseParser::ParseFlight(reply);
        benchmark::DoNotOptimize(tables);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(reply.size()));
}
BENCHMARK(BM_FlightParse5000Rows)->Unit(benchmark::kMillisecond);

void BM_NlohmannParseSameReply(benchmark::State& state) {
    const std::string& reply = Reply();
    for (auto _ : state) {
        nlohmann::json json = nlohmann::json::parse(reply);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(reply.size()));
}
BENCHMARK(BM_NlohmannParseSameReply)->Unit(benchmark::kMillisecond);

void BM_GetFlightValueInt(benchmark::State& state) {
    // A private data folder, so no real cache file is read.
    const engine::TemporaryFolder folder("tovrin-flight-bench");
    engine::DataPaths::SetPersistentDataPath(folder.path());
    engine::Engine engine;  // the Flight helper is its run's
    tovrin::FlightHelper& flight = tovrin::FlightHelper::Instance();
    flight.SetBuiltInSourceForTests([] { return std::optional<std::string>(Reply()); });
    flight.ReloadFlightData();
    int sum = 0;
    for (auto _ : state) {
        sum += flight.GetFlightValue("Table3", "Key2503", "ConfigValue", 0);
        benchmark::DoNotOptimize(sum);
    }
    if (sum != 2503 * 7 * static_cast<int>(state.iterations()))
        state.SkipWithError("wrong value");
}
BENCHMARK(BM_GetFlightValueInt)->Unit(benchmark::kNanosecond);

}  // namespace
