#include "engine/platform/disk_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/runtime.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/settings.h"
#include "host/simulated_device.h"

namespace {

using engine::DiskThread;

struct ForgetfulStore final : engine::PreferenceStore {
  std::vector<engine::PreferenceChange> Load() override { return {}; }
  void Commit(const std::vector<engine::PreferenceChange>&) override {}
  void Sync() override {}
};

// Work is given while the thread does the work before it and the frames take the answers, and each run ends while its
// thread may still be busy: a live run's answers come in order on the main thread, and each run's work follows all of
// the run's before it.
TEST(DiskThread, HandsWorkAndAnswersBetweenThreadsAcrossRuns) {
  constexpr int Runs = 5;
  constexpr int Pieces = 300;
  // Written by the disk threads alone, one run's after the other's.
  std::vector<int> done;
  for (int run = 0; run < Runs; ++run) {
    engine::Host host;
    host.logSink = [](engine::LogLevel level, std::string_view text) {
      if (level >= engine::LogLevel::Warning) ADD_FAILURE() << text;
    };
    host.settings = std::make_shared<engine::Settings>(SETTINGS_FILE, "");
    host.device = std::make_shared<host::SimulatedDevice>();
    host.preferences = std::make_shared<ForgetfulStore>();
    engine::Runtime runtime(std::move(host), {});
    std::vector<int> answered;
    for (int piece = 0; piece < Pieces; ++piece) {
      const auto work = [&done, number = run * Pieces + piece] {
        done.push_back(number);
        return number;
      };
      DiskThread::Run(work).Then([&](int number) {
        EXPECT_TRUE(runtime.IsMainThread());
        answered.push_back(number);
      });
      if (piece % 10 == 0) runtime.Step(0.02);
    }
    runtime.Step(0.02);
    std::vector<int> given(answered.size());
    std::iota(given.begin(), given.end(), run * Pieces);
    EXPECT_EQ(answered, given);
  }
  std::vector<int> all(Runs * Pieces);
  std::iota(all.begin(), all.end(), 0);
  EXPECT_EQ(done, all);
}

}  // namespace
