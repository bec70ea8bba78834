// What a rewarded button asks of the channel in every frame, and what one analytics event costs.

#include <benchmark/benchmark.h>

#include "ads/channel/ad_manager.h"
#include "ads/channel/tj_manager.h"
#include "analytics/analytics_center.h"
#include "app/modules.h"
#include "engine/core/runtime.h"
#include "host/assembly.h"
#include "host/scratch_folder.h"
#include "host/simulated_device.h"

using Tovrin::Services::ExternalServices::Analytics::AnalyticsCenter;

namespace {

// The folder is declared before the runtime because members are built in order and destroyed in
// reverse: the runtime starts on the path of an existing folder and is gone before that folder is.
struct Run {
  const host::ScratchFolder dataFolder;
  engine::Runtime runtime{
      host::Assemble({.dataFolder = dataFolder.Path(), .device = std::make_shared<host::SimulatedDevice>()}),
      modules::All()};
};

void AskWhetherAnAdIsReady(benchmark::State& state) {
  const Run run;
  for (auto _ : state) benchmark::DoNotOptimize(Zeko::ADManager::Instance()->IsAdReady("double_bvel"));
}
BENCHMARK(AskWhetherAnAdIsReady);

void CountAStatisticsEventAmong500(benchmark::State& state) {
  const Run run;
  // Sent before the clock starts, with 500 different values from "0" to "499". The timed loop then
  // repeats a single pair, so the set of distinct events stops growing after its first pass.
  for (int level = 0; level < 500; ++level) Zeko::TjManager::Instance()->TJCustomEvent("stage1", std::to_string(level));
  for (auto _ : state) Zeko::TjManager::Instance()->TJCustomEvent("onVideoShow", "double_bvel");
}
BENCHMARK(CountAStatisticsEventAmong500);

void SendAnAnalyticsEvent(benchmark::State& state) {
  const Run run;
  // Before the loop, so that starting up is not counted as part of an event.
  AnalyticsCenter::Init();
  for (auto _ : state) AnalyticsCenter::SendGamePlayEvent("open menu", 1, {{"name", "GAME"}});
}
BENCHMARK(SendAnAnalyticsEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
