// Parsing a level code, as every level start does (goal: well under 10 µs for 40 columns).

#include <benchmark/benchmark.h>

#include <string>

#include "content/LevelConfigParser.h"

namespace {

/// A 40-column level mixing every item code, with coins and hands in every fourth column.
std::string FortyColumnLevelCode() {
    const char* columns[] = {
        "PN(0)",   "PN(1.5,s)|CC(3)|A0",   "PM(-1,1,l)",  "PF(0.5)",
        "PS(2,1)", "PMS(0,0,0)|C0|ATH(1)", "PN(-0.75,m)", "PM(2,0,s)|CC(4.5)|A0"};
    std::string code;
    for (int i = 0; i < 39; ++i) code += std::string(columns[i % 8]) + ":";
    return code + "PG(0)";
}

void BM_LevelCodeParse40Columns(benchmark::State& state) {
    const std::string code = FortyColumnLevelCode();
    for (auto _ : state) {
        tovrin::LevelDefinition level = tovrin::LevelConfigParser::Parse(code);
        benchmark::DoNotOptimize(level);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * code.size()));
}
BENCHMARK(BM_LevelCodeParse40Columns);

}  // namespace
