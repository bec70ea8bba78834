// What saving costs a frame, with the real store in a folder of its own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "data/module.h"
#include "data/save/data_save.h"
#include "engine/core/runtime.h"
#include "framework/module.h"
#include "host/assembly.h"
#include "host/simulated_device.h"

namespace {

using Tovrin::DataSave;

/// Runs `measured`, with a rising number, over a save of as many keys as a late game has.
void WithLateSave(benchmark::State& state, void (*measured)(engine::Runtime&, int)) {
  const auto folder = std::filesystem::temp_directory_path() / ("pellmoor-saving-" + std::to_string(getpid()));
  {
    engine::Host parts;
    parts.dataFolder = folder;
    parts.device = std::make_shared<host::SimulatedDevice>();
    engine::Runtime runtime(host::Assemble(std::move(parts)), {modules::Framework, modules::Data});
    for (int key = 0; key < 60; ++key) DataSave::Set("Ascend" + std::to_string(key) + "_StageProgression", 0.0f);
    runtime.Step(0);
    int count = 0;
    for (auto _ : state) measured(runtime, ++count);
  }
  std::filesystem::remove_all(folder);
}

void SaveOneValue(benchmark::State& state) {
  WithLateSave(state, [](engine::Runtime&, int count) { DataSave::Set("Ascend59_StageProgression", count / 7.0f); });
}
BENCHMARK(SaveOneValue);

void RefusedPush(benchmark::State& state) {
  WithLateSave(state, [](engine::Runtime&, int) { DataSave::Push(); });
}
BENCHMARK(RefusedPush);

void SaveThreeValuesAndCommit(benchmark::State& state) {
  WithLateSave(state, [](engine::Runtime& runtime, int count) {
    DataSave::Set("Ascend5_StageProgression", count / 7.0f);
    DataSave::Set("StageProgression", count / 7.0f);
    DataSave::Set("WalletMoney", std::to_string(count) + "000000000000000000000000");
    runtime.Step(1 / 60.0);
  });
}
BENCHMARK(SaveThreeValuesAndCommit);

}  // namespace
