/*
 * Races worker threads against the main thread's frames to check what may be called from any
 * thread. Race starts the workers and steps the runtime until they are done; one test counts
 * actions handed to the main thread, the other reads and writes the cache from all sides. Both
 * check the final state after Race has joined its threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "data/cache/data_cache.h"
#include "engine/core/runtime.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "framework/module.h"
#include "framework/threading/promise_extensions.h"
#include "host/simulated_device.h"

namespace Tovrin {
namespace {

using engine::Preferences;

constexpr int Workers = 4;
constexpr int Rounds = 300;

struct ForgetfulStore final : engine::PreferenceStore {
  std::vector<engine::PreferenceChange> Load() override { return {}; }
  void Commit(const std::vector<engine::PreferenceChange>&) override {}
  void Sync() override {}
};

engine::Host BareHost() {
  engine::Host host;
  // A line of any level fails the test, even an informational one.
  host.logSink = [](engine::LogLevel, std::string_view text) { ADD_FAILURE() << text; };
  host.settings = std::make_shared<engine::Settings>(SETTINGS_FILE, "");
  host.device = std::make_shared<host::SimulatedDevice>();
  host.preferences = std::make_shared<ForgetfulStore>();
  return host;
}

/// Nothing has used the executor or the cache when the workers begin.
class HandOff : public testing::Test {
protected:
  /// Runs frames, and `eachFrame` between them, while several threads call `work` with their number and the round's.
  void Race(const std::function<void(int, int)>& work, const std::function<void()>& eachFrame) {
    std::atomic<int> busy = Workers;
    // Declared after `busy`, so the threads are joined before the counter they use goes away.
    std::vector<std::jthread> threads;
    for (int worker = 0; worker < Workers; ++worker) {
      threads.emplace_back([&, worker] {
        for (int round = 0; round < Rounds; ++round) {
          work(worker, round);
          std::this_thread::yield();
        }
        --busy;
      });
    }
    // Stays at 3 while a worker is busy, then counts down. The frame during which the last worker
    // ends may already count, so at least two whole frames follow to run what is still queued.
    for (int framesLeft = 3; framesLeft > 0; framesLeft -= busy == 0) {
      runtime.Step(0.02);
      eachFrame();
    }
  }

  engine::Runtime runtime{BareHost(), {modules::Framework}};
};

TEST_F(HandOff, EveryActionRunsOnceAndInOrderOnTheMainThread) {
  // Needs no lock, as the actions that change it are expected on the main thread alone, and the
  // test reads it after the race.
  std::map<std::pair<int, int>, int> done;
  const auto step = [&](int queue, int worker, int round) {
    return [=, this, &done](auto...) {
      EXPECT_TRUE(runtime.IsMainThread());
      // The count so far must equal the round: worker 2's third action in a queue has round 2 and
      // finds 2. A lost, repeated or early action breaks the match.
      EXPECT_EQ((done[{queue, worker}]++), round);
    };
  };
  Race(
      [&](int worker, int round) {
        MainThreadExecutor::ExecuteInUpdate(step(0, worker, round));
        MainThreadExecutor::ExecuteInLateFrame(step(1, worker, round));
        MainThreadExecutor::ExecuteInFixedStep(step(2, worker, round));
        MainThreadExecutor::ExecuteOnFocusChange(step(3, worker, round));
        Tools::Extensions::PromiseExtensions::ThenInMainThread(engine::Promise<int>::Resolved(1),
                                                               step(4, worker, round));
      },
      [this] { runtime.SetFocus(!runtime.HasFocus()); });

  // Five ways of handing over times four workers makes 20 counters, each of which must reach 300.
  EXPECT_EQ(done.size(), 5u * Workers);
  for (const auto& [source, count] : done) EXPECT_EQ(count, Rounds);
}

TEST_F(HandOff, TheCacheTakesReadsAndWritesFromEveryThread) {
  Race(
      [](int worker, int round) {
        // No other thread writes this key, so the value read back must be the one just written.
        const std::string key = "worker" + std::to_string(worker);
        DataCache::CacheValue(key, round, DataCache::Forever, TIME_UNIT::Seconds);
        EXPECT_EQ(DataCache::GetValue(key).ToInt(), round);
        DataCache::CacheValue("shared", worker, DataCache::Forever, TIME_UNIT::Seconds, true);
        // All workers overwrite this key, yet a reader must find one element, whoever wrote last.
        EXPECT_EQ(DataCache::GetJSONArray("shared").Count(), 1);
        EXPECT_TRUE(DataCache::GetValue("absent") == nullptr);
      },
      [] {
        // Adds and removes a key in each frame, so the set of keys changes while the workers use
        // the cache.
        DataCache::CacheValue("main", 1, DataCache::Forever, TIME_UNIT::Seconds);
        DataCache::RemoveOne("main");
      });

  DataCache::ClearLists();
  for (int worker = 0; worker < Workers; ++worker) {
    EXPECT_EQ(DataCache::GetValue("worker" + std::to_string(worker)).ToInt(), Rounds - 1);
  }
  // One entry for each worker's key: neither "main", removed in each frame, nor "shared" may still
  // be counted.
  EXPECT_EQ(JSONNode::Parse(Preferences::GetString("key_for_keys")).Count(), Workers);
}

}  // namespace
}  // namespace Tovrin
