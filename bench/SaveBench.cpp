// Writing the save document: SaveImmediate of a 200-key enciphered document (serialise,
// encipher, keep the backup, write atomically), with and without the flush to disk, and its
// steps on their own. The key and switch come from the shipped environment settings.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"
#include "frame/EnvironmentVariables.h"
#include "progress/AES.h"
#include "progress/FileHelper.h"
#include "progress/SaveDataHelper.h"

namespace {

using tovrin::SaveDataHelper;

/// A throw-away data folder with a 200-key document in it, for one benchmark.
class SaveBenchFolder {
  public:
    SaveBenchFolder() {
        engine::DataPaths::SetPersistentDataPath(folder_.path());
        tovrin::EnvironmentVariables environment = tovrin::EnvironmentVariables::Current();
        environment.encryptSaveData = true;
        tovrin::EnvironmentVariables::SetCurrent(environment);
        SaveDataHelper& helper = SaveDataHelper::Instance();
        for (int i = 0; i < 200; ++i) {
            const std::string key = "Quenlo_Bench_KEY_" + std::to_string(i);
            switch (i % 4) {
                case 0:
                    helper.SetInt(key, i * 13);
                    break;
                case 1:
                    helper.SetLong(key, 638'448'912'000'000'000 + i);
                    break;
                case 2:
                    helper.SetFloat(key, 0.5f * static_cast<float>(i));
                    break;
                default:
                    helper.SetString(key, "value text " + std::to_string(i));
                    break;
            }
        }
    }
    ~SaveBenchFolder() {
        engine::DataPaths::SetPersistentDataPath({});
        tovrin::EnvironmentVariables::ResetCurrent();
    }

  private:
    // On the disk, not in memory: the flushed save measures the disk's flush too.
    engine::TemporaryFolder folder_{"tovrin-savebench"};
    engine::Engine engine_;  // the save helper is its run's
};

void BM_SaveImmediate(benchmark::State& state) {
    SaveBenchFolder folder;
    const bool flush = state.range(0) != 0;
    tovrin::FileHelper::SetSyncToDisk(flush);
    SaveDataHelper& helper = SaveDataHelper::Instance();
    for (auto _ : state) helper.SaveImmediate();
    state.SetLabel(flush ? "200 keys, enciphered, flushed to disk"
                         : "200 keys, enciphered, without the flush");
    state.counters["bytes"] = static_cast<double>(helper.CurrentSaveData().Serialize().size());
}

void BM_SaveSerialize(benchmark::State& state) {
    SaveBenchFolder folder;
    const SaveDataHelper& helper = SaveDataHelper::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(helper.CurrentSaveData().Serialize());
}

void BM_SaveEncipher(benchmark::State& state) {
    SaveBenchFolder folder;
    const std::string text = SaveDataHelper::Instance().CurrentSaveData().Serialize();
    for (auto _ : state) benchmark::DoNotOptimize(tovrin::AES::Encrypt(text));
}

}  // namespace

BENCHMARK(BM_SaveImmediate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveSerialize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveEncipher)->Unit(benchmark::kMicrosecond);
