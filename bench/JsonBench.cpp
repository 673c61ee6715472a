// The game's JSON reader and writer against nlohmann-json, on a 2 KB save document and a
// 1 MB table reply built here. The *Ratio benchmarks time both libraries in the same run and
// report nlohmann's time over ours (above 1: ours is faster).

#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "progress/Json.h"

namespace {

using tovrin::Json;
using tovrin::JsonDictionary;
using tovrin::JsonList;
using tovrin::JsonValue;

/// A save document as the game writes it: masked numbers, strings, a collection, ~2 KB.
std::string MakeSaveDocument() {
    JsonDictionary document;
    // Each pass adds two distinct keys, so the loop ends after 42 passes (i from 0 to 41) with
    // exactly 84 entries; the five keys set below bring the document to 89. The last pass stores
    // 1000 + 41 * 37 = 2517 and 941.
    for (int i = 0; document.size() < 84; ++i) {
        const std::string key = "Quenlo_Key_" + std::to_string(i);
        document.Set("_" + key, JsonValue(std::int64_t{1'000 + i * 37}));
        document.Set("__" + key, JsonValue(std::int64_t{900 + i}));
    }
    document.Set("_Quenlo_Logging_FIRST_LAUNCH_TIME", JsonValue("2024-03-01 12_00_00"));
    document.Set("_levels", JsonValue("[1,2,3,4,5,6,7,8,9,10]"));
    document.Set("_ratio", JsonValue(0.3333333333333333));
    // The two escaped bytes are one UTF-8 character outside ASCII, so readers and writers meet
    // text that isn't plain ASCII. The bytes must stay valid UTF-8, because nlohmann's parse and
    // dump throw on a broken sequence.
    document.Set("_name", JsonValue("Caf\xc3\xa9 Robin"));
    // This number doesn't fit in 32 bits, so it needs a 64-bit integer.
    document.Set("Quenlo_SaveData_LAST_UPDATE_TIME",
                 JsonValue(std::int64_t{638'448'912'000'000'000}));
    return Json::Serialize(JsonValue(std::move(document)));
}

/// A Flight-style reply: tables of rows whose columns are texts, ~1 MB.
std::string MakeTableReply() {
    JsonList rows;
    std::size_t size = 0;
    // The size is an estimate of 170 bytes a row, not a measurement: 1,000,000 / 170 is about
    // 5882.4, so the loop makes 5,883 rows. Changing the columns changes the real text size but
    // not the row count.
    for (int i = 0; size < 1'000'000; ++i) {
        JsonDictionary row;
        row.Set("id", JsonValue(std::to_string(i)));
        row.Set("Code", JsonValue("P0;S1;M2,U;F1;C3;K;P0;G#" + std::to_string(i % 97)));
        row.Set("Stars", JsonValue("3,5,7"));
        row.Set("Reward", JsonValue(std::to_string(25 + i % 50)));
        // Integer division puts 30 rows in each world: rows 0 to 29 get "0", row 30 gets "1" and
        // the last row, 5882, gets "196".
        row.Set("World", JsonValue(std::to_string(i / 30)));
        // The quotes inside the text must be escaped in JSON, so each row also exercises escaping
        // when written and unescaping when read.
        row.Set("Description", JsonValue("Level number " + std::to_string(i) + " \"quoted\""));
        row.Set("Enabled", JsonValue(i % 3 != 0));
        // The weights run from 0 to 1.75 in quarters, which a double holds exactly.
        row.Set("Weight", JsonValue(0.25 * (i % 8)));
        size += 170;
        rows.push_back(JsonValue(std::move(row)));
    }
    JsonDictionary table;
    table.Set("tableName", JsonValue("Levels"));
    table.Set("primaryKey", JsonValue("id"));
    table.Set("rows", JsonValue(std::move(rows)));
    JsonDictionary result;
    result.Set("tables", JsonValue(JsonList{JsonValue(std::move(table))}));
    JsonDictionary reply;
    reply.Set("isSuccess", JsonValue(true));
    reply.Set("result", JsonValue(std::move(result)));
    return Json::Serialize(JsonValue(std::move(reply)));
}

// The first call builds both documents, whichever one is asked for, and later calls return
// references to the same strings. The benchmarks call this before their timed loops, so building
// is never timed there. Any value other than 0 selects the table reply.
const std::string& Text(int which) {
    static const std::string save = MakeSaveDocument();
    static const std::string table = MakeTableReply();
    return which == 0 ? save : table;
}

// Called after the timed loop, when the iteration count is final. For the write benchmarks the
// byte count is still that of the source text, not of what the library under test writes, so the
// rates of all libraries share one base.
void SetLabel(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "save document" : "table reply");
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) *
        static_cast<std::int64_t>(Text(static_cast<int>(state.range(0))).size()));
}

void BM_JsonRead_Tovrin(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    // The parsed value is a temporary that dies within the iteration, so freeing the tree is timed
    // together with building it.
    for (auto _ : state) benchmark::DoNotOptimize(Json::Deserialize(text));
    SetLabel(state);
}

// The default nlohmann object is a std::map, so keys are sorted while parsing and the document's
// order is lost.
void BM_JsonRead_Nlohmann(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    SetLabel(state);
}

// ordered_json keeps keys in insertion order in a vector and finds them by linear search, so its
// cost grows differently with the number of keys per object.
void BM_JsonRead_NlohmannOrdered(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    SetLabel(state);
}

void BM_JsonWrite_Tovrin(benchmark::State& state) {
    // The text is parsed once before the loop, which leaves only the writing in the timed part.
    const JsonValue value = Json::Deserialize(Text(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(Json::Serialize(value));
    SetLabel(state);
}

void BM_JsonWrite_Nlohmann(benchmark::State& state) {
    const auto value = nlohmann::json::parse(Text(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(value.dump(-1, ' ', true));
    SetLabel(state);
}

void BM_JsonWrite_NlohmannOrdered(benchmark::State& state) {
    const auto value = nlohmann::ordered_json::parse(Text(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(value.dump(-1, ' ', true));
    SetLabel(state);
}

/// Seconds per call of f, over enough calls to take about 0.2 s.
template <class F>
double SecondsPerCall(F&& f) {
    using Clock = std::chrono::steady_clock;
    int calls = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    // Testing after the call means f runs at least once, so the division below never has a zero
    // count. A call of 30 ms is repeated 7 times, stops at 210 ms and yields 0.03 s. The clock is
    // read after each call, and that small cost is part of the result.
    do {
        f();
        ++calls;
        elapsed = Clock::now() - start;
    } while (elapsed < std::chrono::milliseconds(200));
    return std::chrono::duration<double>(elapsed).count() / calls;
}

// The first argument picks the document and the second the operation, 0 for reading and anything
// else for writing. The three libraries run one after another for about 0.2 s each, so one
// iteration takes at least 0.6 s.
void BM_JsonRatio(benchmark::State& state) {
    const std::string& text = Text(static_cast<int>(state.range(0)));
    const bool reading = state.range(1) == 0;
    const JsonValue ours = Json::Deserialize(text);
    const auto theirs = nlohmann::json::parse(text);
    const auto theirsOrdered = nlohmann::ordered_json::parse(text);
    double oursSeconds = 0;
    double theirSeconds = 0;
    double orderedSeconds = 0;
    // Each pass overwrites the three times, so the counters below show the last pass; the
    // registration asks for just one.
    for (auto _ : state) {
        if (reading) {
            oursSeconds =
                SecondsPerCall([&] { benchmark::DoNotOptimize(Json::Deserialize(text)); });
            theirSeconds =
                SecondsPerCall([&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
            orderedSeconds = SecondsPerCall(
                [&] { benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text)); });
        } else {
            oursSeconds = SecondsPerCall([&] { benchmark::DoNotOptimize(Json::Serialize(ours)); });
            theirSeconds =
                SecondsPerCall([&] { benchmark::DoNotOptimize(theirs.dump(-1, ' ', true)); });
            orderedSeconds = SecondsPerCall(
                [&] { benchmark::DoNotOptimize(theirsOrdered.dump(-1, ' ', true)); });
        }
    }
    // If nlohmann needs 300 µs and ours 100 µs, the counter reads 3.
    state.counters["nlohmann_over_ours"] = theirSeconds / oursSeconds;
    state.counters["ordered_over_ours"] = orderedSeconds / oursSeconds;
    state.counters["ours_us"] = oursSeconds * 1e6;
    // The std::string wrapper is needed because two C string literals can't be joined with +.
    state.SetLabel(std::string(state.range(0) == 0 ? "save document" : "table reply") +
                   (reading ? " read" : " write"));
}

}  // namespace

BENCHMARK(BM_JsonRead_Tovrin)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonRead_Nlohmann)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonRead_NlohmannOrdered)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonWrite_Tovrin)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonWrite_Nlohmann)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JsonWrite_NlohmannOrdered)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// The pairs are, in order: save read, table read, save write, table write. A single iteration is
// enough because SecondsPerCall does its own repeating; without the fixed count the library would
// choose how often to repeat the whole measurement.
BENCHMARK(BM_JsonRatio)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
