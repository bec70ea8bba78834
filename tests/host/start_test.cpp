#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "host/store/sqlite_store.h"
#include "support/stalling_store.h"
#include "support/test_run.h"

// The start while the disk does not answer, and a restart over a store that the game before still works on.

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A store on a disk whose every read and sync waits until it is let through, which tells when two threads use it at
/// once.
struct SlowStore final : PreferenceStore {
  std::vector<PreferenceChange> Load() override {
    const Use use(*this);
    disk.Stall(false);
    return {{"level", 4}};
  }
  void Commit(const std::vector<PreferenceChange>& /*changes*/) override {
    const Use use(*this);
    ++commits;
  }
  void Sync() override {
    const Use use(*this);
    disk.Stall(true);
  }

  void Answer() { disk.Answer(); }
  void StopAnswering() { disk.StopAnswering(); }
  int Syncs() { return disk.Syncs(); }

  /// Each call counts itself in `users` while it lasts.
  struct Use {
    explicit Use(SlowStore& store) : store(store) {
      if (++store.users > 1) store.sharedAtOnce = true;
    }
    ~Use() { --store.users; }
    SlowStore& store;
  };

  Disk disk;
  std::atomic<int> users = 0;
  std::atomic<int> commits = 0;
  std::atomic<bool> sharedAtOnce = false;
};

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// A runtime over the slow store, whose first scene is an empty one.
struct SlowStart {
  SlowStart() : run({}, {.adjustHost = [this](Host& host) { host.preferences = store; }}) {}

  /// Runs frames of real time, as the desktop's loop does while it waits for the save, for so many seconds.
  int FramesFor(double seconds) {
    int frames = 0;
    for (const auto start = Clock::now(); SecondsSince(start) < seconds; ++frames) {
      if (run.Runtime().TryLaunch()) break;
      run.Runtime().Step(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return frames;
  }

  std::shared_ptr<SlowStore> store = std::make_shared<SlowStore>();
  TestRun run;
};

void UseAnEmptyFirstScene(TestRun& run) {
  run.WriteAsset("scenes/build_order.json", R"(["first"])");
  run.WriteAsset("scenes/first.json", R"({"objects": [{"name": "First"}]})");
}

TEST(StartTest, WhileTheDiskDoesNotAnswerFramesGoOnOneLineSaysSoAndTheGameStartsOnceItAnswers) {
  SlowStart start;
  UseAnEmptyFirstScene(start.run);
  // Nearly five seconds of frames, each of which a window would draw, and without a word.
  EXPECT_GE(start.FramesFor(4.5), 30);
  EXPECT_FALSE(Preferences::IsLoaded());
  EXPECT_THAT(start.run.TakeErrors(), ElementsAre());
  start.FramesFor(0.8);
  EXPECT_THAT(start.run.TakeErrors(),
              ElementsAre(HasSubstr("The disk has not answered for 5 s, so the game starts once it does")));
  start.FramesFor(1);
  EXPECT_THAT(start.run.TakeErrors(), ElementsAre());

  start.store->Answer();
  start.FramesFor(2);
  ASSERT_TRUE(start.run.Runtime().TryLaunch());
  EXPECT_EQ(Scenes::FindObject("First")->Name(), "First");
  EXPECT_EQ(Preferences::GetInt("level"), 4);
}

// The driver and the tests wait for the save where the window would draw.
TEST(StartTest, AStartThatWaitsForTheSaveSaysOnceThatTheDiskKeepsItWaiting) {
  SlowStart start;
  const std::jthread disk([&store = *start.store] {
    std::this_thread::sleep_for(std::chrono::milliseconds(6500));
    store.Answer();
  });
  Preferences::AwaitLoad();
  EXPECT_THAT(start.run.TakeErrors(),
              ElementsAre(HasSubstr("The disk has not answered for 5 s, so the game starts once it does")));
  EXPECT_EQ(Preferences::GetInt("level"), 4);
}

TEST(StartTest, AQuitWhileTheSaveLoadsEndsTheGameAtOnce) {
  SlowStart start;
  start.FramesFor(0.5);
  const auto quitAt = Clock::now();
  start.run.Runtime().Quit();
  EXPECT_LT(SecondsSince(quitAt), 0.5);
  EXPECT_THAT(start.run.TakeErrors(), ElementsAre());
  start.store->Answer();
}

// The game before gave up on the disk and quit; its store's thread is still in a sync when the game starts again.
TEST(StartTest, ARestartOverAStoreThatTheGameBeforeStillWorksOnWaitsForItAndThenRefuses) {
  for (const bool answersInTime : {true, false}) {
    SlowStart start;
    start.store->Answer();
    Preferences::SetInt("level", 5);
    Preferences::Save();
    start.store->StopAnswering();
    start.run.Runtime().SetFocus(false);
    EXPECT_THAT(start.run.TakeErrors(), ElementsAre(HasSubstr("The disk has not answered")));

    const auto restartAt = Clock::now();
    std::jthread disk;
    if (answersInTime) {
      disk = std::jthread([&store = *start.store] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        store.Answer();
      });
    }
    start.run.Restart();
    if (answersInTime) {
      Preferences::AwaitLoad();
      EXPECT_GE(SecondsSince(restartAt), 0.9);
      EXPECT_EQ(Preferences::GetInt("level"), 4);
    } else {
      std::string refusal;
      try {
        Preferences::AwaitLoad();
      } catch (const std::runtime_error& error) {
        refusal = error.what();
      }
      EXPECT_NEAR(SecondsSince(restartAt), 5, 0.5);
      EXPECT_THAT(refusal, AllOf(HasSubstr("The disk has not answered for 5 s"), Not(HasSubstr("Another copy"))));
      // A store that was not read is never written, not even by the quit, while the game before still works on it.
      const int commits = start.store->commits;
      start.run.Runtime().Quit();
      start.store->Answer();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      EXPECT_EQ(start.store->commits, commits);
    }
    // Only the quit of the game before speaks: the new one says that the disk has not answered by refusing.
    EXPECT_THAT(start.run.TakeErrors(), ElementsAre(HasSubstr("so the game quits without waiting"))) << answersInTime;
    EXPECT_FALSE(start.store->sharedAtOnce) << answersInTime;
    EXPECT_EQ(start.store->Syncs(), 1) << answersInTime;
  }
}

// The same with a new store over the same folder, as a driver that plays several games in one process makes.
TEST(StartTest, ANewStoreOverTheFolderOfOneThatIsStillBusyWaitsForItAndThenRefuses) {
  const TemporaryFolder folder;
  for (const double busyFor : {1.0, 6.0}) {
    auto former = std::make_unique<host::SqliteStore>(folder.Path());
    const auto restartAt = Clock::now();
    std::jthread disk([&former, busyFor] {
      std::this_thread::sleep_for(std::chrono::duration<double>(busyFor));
      former.reset();
    });
    std::string refusal;
    try {
      host::SqliteStore store(folder.Path());
    } catch (const std::runtime_error& error) {
      refusal = error.what();
    }
    if (busyFor < 5) {
      EXPECT_EQ(refusal, "");
      EXPECT_GE(SecondsSince(restartAt), 0.9);
    } else {
      EXPECT_NEAR(SecondsSince(restartAt), 5, 0.5);
      EXPECT_THAT(refusal, AllOf(HasSubstr("The disk has not answered for 5 s"), Not(HasSubstr("Another copy"))));
    }
  }
}

}  // namespace
