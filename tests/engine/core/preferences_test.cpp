#include "engine/platform/preferences.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/settings.h"
#include "support/stalling_store.h"
#include "support/test_run.h"

namespace {
/// While set, the system makes no thread, as when a process is at its limit.
std::atomic<bool> refuseThreads = false;
}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) {
  using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  return refuseThreads ? EAGAIN : create(thread, attributes, run, argument);
}

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// How long the call took, in seconds.
template <class Call>
double SecondsOf(Call call) {
  const auto start = std::chrono::steady_clock::now();
  call();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A write-through that gives up waits its patience, and one that need not wait returns at once.
constexpr double PatienceOnLeaving = 2, Margin = 0.5;

TEST(PreferencesTest, AFramesSavesAreOneCommitAndUnchangedValuesNone) {
  TestRun run;
  const auto saveBoth = [] {
    Preferences::SetInt("level", 3);
    Preferences::Save();
    Preferences::SetString("money", "12");
    Preferences::Save();
  };
  saveBoth();
  EXPECT_EQ(run.store->commits, 0);
  run.Step();
  saveBoth();
  run.Step();
  EXPECT_EQ(run.store->commits, 1);

  Preferences::DeleteKey("level");
  Preferences::SetFloat("volume", 0.5f);
  run.Restart();
  EXPECT_FALSE(Preferences::HasKey("level"));
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
  EXPECT_EQ(Preferences::GetString("money"), "12");
  EXPECT_EQ(Preferences::GetInt("money", -1), -1);
}

/// Holds each commit until it is let through, or ten seconds have passed; refuses the first if asked to.
struct GatedStore final : PreferenceStore {
  std::vector<PreferenceChange> Load() override { return {}; }
  void Commit(const std::vector<PreferenceChange>& changes) override {
    std::unique_lock lock(mutex);
    if (!opened.wait_for(lock, std::chrono::seconds(10), [this] { return isOpen; })) timedOut = true;
    if (std::exchange(refuseNext, false)) throw std::runtime_error("the disk is full");
    for (const auto& [key, value] : changes) values[key] = *value;
    ++commits;
  }
  void Sync() override {}

  void Open() {
    const std::scoped_lock lock(mutex);
    isOpen = true;
    opened.notify_all();
  }

  std::mutex mutex;
  std::condition_variable opened;
  bool isOpen = false;
  bool timedOut = false;
  bool refuseNext = false;
  std::map<std::string, PreferenceValue> values;
  int commits = 0;
};

TEST(PreferencesTest, FramesGoOnWhileTheStoreWorksAndASecondsFramesAreOneCommit) {
  const auto store = std::make_shared<GatedStore>();
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = store; }});
  for (int frame = 1; frame <= 180; ++frame) {
    Preferences::SetInt("frame", frame);
    Preferences::Save();
    run.Runtime().Step(1.0 / 60);
  }
  store->Open();
  run.Step(2);
  EXPECT_FALSE(store->timedOut) << "a frame waited for the store";
  EXPECT_EQ(store->commits, 2);
  EXPECT_EQ(store->values.at("frame"), PreferenceValue(180));

  for (int frame = 181; frame <= 300; ++frame) {
    Preferences::SetInt("frame", frame);
    Preferences::Save();
    run.Step();
  }
  EXPECT_EQ(store->commits, 2 + 2);
}

// What changes while the store works on a batch that it then refuses is offered again with that batch.
TEST(PreferencesTest, ARefusedBatchGoesAgainWithWhatChangedMeanwhile) {
  const auto store = std::make_shared<GatedStore>();
  store->refuseNext = true;
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = store; }});
  Preferences::SetInt("first", 1);
  Preferences::SetInt("changed", 1);
  Preferences::Save();
  run.Runtime().Step(1.0 / 60);
  Preferences::SetInt("changed", 2);
  Preferences::SetInt("meanwhile", 3);
  Preferences::Save();
  run.Runtime().Step(1.0 / 60);
  store->Open();
  run.Wait(1.1);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("the disk is full")));
  EXPECT_EQ(store->values, (std::map<std::string, PreferenceValue>{{"first", 1}, {"changed", 2}, {"meanwhile", 3}}));
}

TEST(PreferencesTest, AFailingStoreGivesOneErrorAndGetsEverythingLater) {
  TestRun run;
  run.store->full = true;
  Preferences::SetString("first", "only in the first failed batch");
  for (int level = 1; level <= 200; ++level) {
    Preferences::SetInt("level", level);
    Preferences::Save();
    run.Step();
  }
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("the disk is full")));

  run.store->full = false;
  run.Wait(1.1);
  EXPECT_EQ(run.store->values.at("level"), PreferenceValue(200));
  EXPECT_EQ(run.store->values.at("first"), PreferenceValue("only in the first failed batch"));
}

// A disk that is nearly full takes the commits that fit into the journal's pages, for minutes at times, and refuses
// others and the backups, which need room of their own. The player hears once of each of the two.
TEST(PreferencesTest, AStoreThatTakesSomeWritesAndRefusesOthersIsOneOutage) {
  struct Obstacle {
    int framesOfEachCycle, refusedOfThem, framesIn;
    bool backups;
    std::vector<std::string> lines;
  };
  const std::string save = "The game cannot be saved, and will keep trying", backup = "backup of the game cannot be";
  for (const auto& [cycle, refused, framesIn, backups, lines] :
       {Obstacle{150, 100, 0, false, {save}}, Obstacle{90 * 60, 60, 0, true, {save, backup}},
        Obstacle{1, 0, 0, true, {backup}}, Obstacle{600 * 60, 60, 480 * 60, true, {backup, save}}}) {
    TestRun run;
    for (int frame = 1; frame <= 60 * 600; ++frame) {
      run.store->full = (frame + framesIn) % cycle < refused;
      run.store->backupFull = backups;
      Preferences::SetInt("frame", frame);
      Preferences::Save();
      run.Step();
    }
    const std::vector<std::string> errors = run.TakeErrors();
    ASSERT_EQ(errors.size(), lines.size()) << cycle << ": " << testing::PrintToString(errors);
    for (std::size_t line = 0; line < lines.size(); ++line) EXPECT_THAT(errors[line], HasSubstr(lines[line]));
    run.TakeInfos();

    run.store->full = run.store->backupFull = false;
    run.Wait(1.1);
    EXPECT_EQ(run.store->values.at("frame"), PreferenceValue(60 * 600));
    run.Wait(120);
    EXPECT_THAT(run.TakeInfos(), ElementsAre(HasSubstr("saved again"))) << cycle;
  }
}

TEST(PreferencesTest, ADiskThatStopsAnsweringHoldsUpNeitherFocusLossNorPauseAndMustThenAnswerForAMinute) {
  const auto disk = std::make_shared<Disk>();
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = std::make_shared<StallingStore>(disk); }});
  const auto play = [&](int seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      Preferences::SetInt("frame", Preferences::GetInt("frame") + 1);
      Preferences::Save();
      run.Runtime().Step(1.0 / 60);
    }
  };
  play(1);
  EXPECT_NEAR(SecondsOf([&] { run.Runtime().SetFocus(false); }), PatienceOnLeaving, Margin);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("The disk has not answered for 2 s, so the game goes on")));
  run.Runtime().SetFocus(true);
  play(2);
  EXPECT_LT(SecondsOf([&] { run.Runtime().SetPaused(true); }), Margin);
  run.Runtime().SetPaused(false);
  EXPECT_THAT(run.TakeErrors(), IsEmpty());
  // The focus loss gave the store its frames before the sync stopped answering, and nothing has reached it since.
  EXPECT_EQ(disk->Value("frame"), PreferenceValue(60));
  EXPECT_EQ(disk->Syncs(), 0);

  play(90);
  disk->Answer();
  ASSERT_TRUE(disk->WaitForSyncs(1));
  // The sync that the focus loss gave up on is owed, and goes with the next batch.
  run.Wait(2);
  EXPECT_EQ(disk->Syncs(), 2);
  run.Wait(57);
  EXPECT_THAT(run.TakeInfos(), IsEmpty());
  run.Wait(2);
  EXPECT_THAT(run.TakeInfos(), ElementsAre("The game is being saved again"));
  EXPECT_EQ(disk->Value("frame"), PreferenceValue(93 * 60));
}

// The save itself is on the disk: that only the backup takes long is not worth a word, until later saves wait for it.
TEST(PreferencesTest, AFocusLossThatFindsOnlyTheBackupSlowGoesOnWithoutAWord) {
  const auto disk = std::make_shared<Disk>();
  disk->backupStalls = true;
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = std::make_shared<StallingStore>(disk); }});
  Preferences::SetInt("frame", 1);
  Preferences::Save();
  EXPECT_NEAR(SecondsOf([&] { run.Runtime().SetFocus(false); }), PatienceOnLeaving, Margin);
  EXPECT_THAT(run.TakeErrors(), IsEmpty());
  run.Runtime().SetFocus(true);
  for (int frame = 2; frame <= 120; ++frame) {
    Preferences::SetInt("frame", frame);
    Preferences::Save();
    run.Runtime().Step(1.0 / 60);
  }
  EXPECT_LT(SecondsOf([&] { run.Runtime().SetFocus(false); }), Margin);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("The disk has not answered")));
  run.Runtime().SetFocus(true);
  disk->Answer();
  run.Wait(1);
  EXPECT_EQ(disk->Value("frame"), PreferenceValue(120));
}

// Once a write-through has waited in vain, the next ones wait no more until the disk answers, so that a player who
// leaves and comes back does not wait each time; also when only the backup kept it waiting, which later saves wait for.
TEST(PreferencesTest, AWriteThroughOnADiskKnownToBeSilentWaitsNoMore) {
  for (const bool onlyTheBackup : {false, true}) {
    const auto disk = std::make_shared<Disk>();
    disk->backupStalls = onlyTheBackup;
    TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = std::make_shared<StallingStore>(disk); }});
    Preferences::SetInt("frame", 1);
    Preferences::Save();
    // The first waits the whole patience, and says so at once, unless its own changes reached the disk; then the next
    // one, which finds the disk still held up, says so.
    const auto toldOnce = [](bool here) {
      return AllOf(testing::SizeIs(here ? 1 : 0), testing::Each(HasSubstr("so the game goes on")));
    };
    EXPECT_NEAR(SecondsOf([&] { run.Runtime().SetFocus(false); }), PatienceOnLeaving, Margin) << onlyTheBackup;
    EXPECT_THAT(run.TakeErrors(), toldOnce(!onlyTheBackup)) << onlyTheBackup;
    run.Runtime().SetFocus(true);
    EXPECT_LT(SecondsOf([&] { run.Runtime().SetPaused(true); }), Margin) << onlyTheBackup;
    EXPECT_THAT(run.TakeErrors(), toldOnce(onlyTheBackup)) << onlyTheBackup;
    run.Runtime().SetPaused(false);
    EXPECT_LT(SecondsOf([&] { run.Runtime().Quit(); }), Margin) << onlyTheBackup;
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("so the game quits"))) << onlyTheBackup;
    disk->Answer();
  }
}

/// A disk on which the first commit takes a second and a half, and each sync waits until the disk answers.
struct SlowThenSilentStore final : PreferenceStore {
  explicit SlowThenSilentStore(std::shared_ptr<Disk> disk) : disk(std::move(disk)) {}
  std::vector<PreferenceChange> Load() override { return {}; }
  void Commit(const std::vector<PreferenceChange>&) override {
    if (std::exchange(first, false)) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  }
  void Sync() override { disk->Stall(true); }

  const std::shared_ptr<Disk> disk;
  bool first = true;
};

// A focus loss that finds the store still busy with an earlier commit waits for it, and then for its own sync, within
// the one patience; and the player is told how long the game waited.
TEST(PreferencesTest, OneDeadlineCoversBothWaitsOfAWriteThrough) {
  const auto disk = std::make_shared<Disk>();
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = std::make_shared<SlowThenSilentStore>(disk); }});
  Preferences::SetInt("frame", 1);
  Preferences::Save();
  run.Runtime().Step(1.0 / 60);
  Preferences::SetInt("frame", 2);
  Preferences::Save();
  EXPECT_NEAR(SecondsOf([&] { run.Runtime().SetFocus(false); }), PatienceOnLeaving, Margin);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("The disk has not answered for 2 s")));
  EXPECT_LT(SecondsOf([&] { run.Runtime().Quit(); }), Margin);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("The disk has not answered for 2 s, so the game quits")));
  disk->Answer();
}

// The line counts how long the disk has kept the game waiting: since it was given the commit under way, when that came
// before the wait.
TEST(PreferencesTest, TheSilenceIsCountedFromTheWorkThatTheDiskHasNotAnswered) {
  const auto store = std::make_shared<GatedStore>();
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = store; }});
  Preferences::SetInt("frame", 1);
  Preferences::Save();
  run.Runtime().Step(1.0 / 60);
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  EXPECT_NEAR(SecondsOf([&] { run.Runtime().SetFocus(false); }), PatienceOnLeaving, Margin);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("The disk has not answered for 3 s")));
  store->Open();
  Preferences::WaitForStore();
}

// The quit tells how much play is at stake: all that came after the last batch that the store took, which is older
// than the last answer when the store refused what came since.
TEST(PreferencesTest, TheQuitsLineCountsTheLossFromTheLastBatchStored) {
  const auto disk = std::make_shared<Disk>();
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = std::make_shared<StallingStore>(disk); }});
  const auto play = [&](double seconds, bool waitForTheStore) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      Preferences::SetInt("frame", Preferences::GetInt("frame") + 1);
      Preferences::Save();
      waitForTheStore ? run.Step() : run.Runtime().Step(1.0 / 60);
    }
  };
  play(1.0 / 60, true);
  disk->full = true;
  play(10, true);
  disk->full = false;
  // The next retry is stored, and its sync never answers.
  play(1.5, false);
  run.Runtime().SetFocus(false);
  run.Runtime().Quit();
  EXPECT_THAT(run.TakeErrors(),
              ElementsAre(HasSubstr("cannot be saved, and will keep trying: the disk is full"),
                          HasSubstr("so the game goes on"),
                          AllOf(HasSubstr("so the game quits"), testing::ContainsRegex("up to the last 1[0-9] s of"))));
  disk->Answer();
}

// The store, and its thread, outlive the game while the disk keeps them busy, and hold all that they use.
TEST(PreferencesTest, AQuitOnADiskThatStopsAnsweringEndsTheGameAndLeavesTheStoreToFinish) {
  const auto disk = std::make_shared<Disk>();
  std::weak_ptr<PreferenceStore> store;
  {
    TestRun run({}, {.adjustHost = [&](Host& host) {
                  host.preferences = std::make_shared<StallingStore>(disk);
                  store = host.preferences;
                }});
    Preferences::SetInt("frame", 1);
    Preferences::Save();
    EXPECT_NEAR(SecondsOf([&] { run.Runtime().Quit(); }), 5, Margin);
    EXPECT_THAT(run.TakeErrors(), ElementsAre(AllOf(HasSubstr("The disk has not answered for 5 s, so the game quits"),
                                                    HasSubstr("up to the last second of play may be lost"))));
  }
  EXPECT_EQ(disk->Syncs(), 0);
  EXPECT_FALSE(store.expired());
  disk->Answer();
  EXPECT_TRUE(disk->WaitForSyncs(1));
  EXPECT_EQ(disk->values.at("frame"), PreferenceValue(1));
  for (int wait = 0; wait < 200 && !store.expired(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(store.expired());
}

/// A store that fails as it is told to, and logs a line of its own at each commit.
struct FaultyStore final : PreferenceStore {
  std::vector<PreferenceChange> Load() override { return {}; }
  void Commit(const std::vector<PreferenceChange>& changes) override {
    ++commits;
    Log::Warning("The store was given " + std::to_string(changes.size()) + " changes");
    if (commitFault) commitFault();
    for (const auto& [key, value] : changes) values[key] = *value;
  }
  void Sync() override {
    ++syncs;
    if (syncFault) std::exchange(syncFault, {})();
  }
  void RefreshBackup() override {
    ++backups;
    if (backupFault) backupFault();
  }

  std::function<void()> commitFault, syncFault, backupFault;
  std::map<std::string, PreferenceValue> values;
  int commits = 0, syncs = 0, backups = 0;
};

TEST(PreferencesTest, TheLinesThatTheStoreLogsReachTheLog) {
  const auto store = std::make_shared<FaultyStore>();
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = store; }});
  Preferences::SetInt("level", 1);
  Preferences::SetInt("money", 2);
  Preferences::Save();
  run.Step();
  EXPECT_THAT(run.TakeWarnings(), ElementsAre("The store was given 2 changes"));
}

// Every failure is told, and what was not stored is offered again, unless the store takes nothing more; the outage
// ends a minute later, or never.
TEST(PreferencesTest, AStoreThatFailsIsToldOfAndTriedAgainUnlessItIsClosed) {
  struct Fault {
    std::function<void(FaultyStore&)> strike;
    std::vector<std::string> lines;
    int commits;
    bool stored, savedAgain;
  };
  const auto once = [](std::function<void()>& fault, std::function<void()> failure) {
    fault = [&fault, failure] {
      const auto failNow = failure;
      fault = {};  // which ends this closure
      failNow();
    };
  };
  const std::string closed = "The game cannot be saved any more: another copy has the folder";
  const auto close = [] { throw StoreClosed("another copy has the folder"); };
  const Fault faults[] = {
      {[&](FaultyStore& store) { once(store.commitFault, [] { throw std::runtime_error(""); }); },
       {"The game cannot be saved, and will keep trying: an error that gave no reason"},
       2,
       true,
       true},
      {[&](FaultyStore& store) { once(store.syncFault, [] { throw std::runtime_error("the disk lost power"); }); },
       {"The game cannot be saved, and will keep trying: the disk lost power"},
       2,
       true,
       true},
      {[&](FaultyStore& store) { store.commitFault = close; }, {closed}, 1, false, false},
      {[&](FaultyStore& store) {
         store.backupFault = [&store, close] {
           if (store.backups == 1) throw std::runtime_error("the backup's disk is full");
           close();
         };
       },
       {"The backup of the game cannot be written, and will be tried again: the backup's disk is full", closed},
       1,
       true,
       false},
  };
  for (const auto& [strike, lines, commits, stored, savedAgain] : faults) {
    const auto store = std::make_shared<FaultyStore>();
    TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = store; }});
    strike(*store);
    Preferences::SetInt("level", 1);
    Preferences::Save();
    run.Runtime().SetFocus(false);
    run.Runtime().SetFocus(true);
    run.Wait(65);
    EXPECT_EQ(run.TakeErrors(), lines);
    EXPECT_EQ(store->commits, commits) << lines.back();
    EXPECT_EQ(store->values.contains("level"), stored) << lines.back();
    EXPECT_EQ(run.TakeInfos(),
              savedAgain ? std::vector<std::string>{"The game is being saved again"} : std::vector<std::string>{})
        << lines.back();
    run.TakeWarnings();
  }
}

// What the developer's panel does to clear the save: it says when the clear did not reach the disk, which nothing
// tries again.
TEST(PreferencesTest, ASealThatTheStoreRefusesSaysSo) {
  const auto store = std::make_shared<FaultyStore>();
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = store; }});
  Preferences::SetInt("level", 1);
  Preferences::Save();
  run.Step();
  store->commitFault = [] { throw std::runtime_error("the disk is full"); };
  Preferences::DeleteAll();
  Preferences::Seal();
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("the disk is full"), HasSubstr("did not reach the disk")));
  run.TakeWarnings();
}

// A disk that refuses is asked again once a second, not at every frame, whatever is saved meanwhile.
TEST(PreferencesTest, ARefusedCommitIsTriedAgainOnceASecond) {
  const auto store = std::make_shared<FaultyStore>();
  store->commitFault = [] { throw std::runtime_error("the disk is full"); };
  TestRun run({}, {.adjustHost = [&](Host& host) { host.preferences = store; }});
  for (int frame = 1; frame <= 10 * 60; ++frame) {
    Preferences::SetInt("frame", frame);
    Preferences::Save();
    run.Step();
  }
  EXPECT_THAT(store->commits, AllOf(testing::Ge(10), testing::Le(11)));
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("the disk is full")));
  run.TakeWarnings();
}

// The thread is made with the runtime, so that a process that can make no more threads later in its run still saves.
TEST(PreferencesTest, TheStoresThreadIsThereFromTheStart) {
  TestRun run;
  refuseThreads = true;
  Preferences::SetInt("level", 1);
  Preferences::Save();
  run.Step();
  Preferences::SetInt("level", 2);
  run.Runtime().SetFocus(false);
  refuseThreads = false;
  EXPECT_THAT(run.TakeErrors(), IsEmpty());
  EXPECT_EQ(run.store->values.at("level"), PreferenceValue(2));
}

TEST(PreferencesTest, AThreadThatCannotBeMadeIsToldOfAndMadeLater) {
  refuseThreads = true;
  TestRun run;
  Preferences::SetInt("level", 1);
  Preferences::Save();
  run.Runtime().SetFocus(false);
  run.Step();
  refuseThreads = false;
  EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr("cannot be saved, and will keep trying: no thread can be made")));
  run.Wait(1.1);
  EXPECT_EQ(run.store->values.at("level"), PreferenceValue(1));
}

TEST(SettingsTest, ThePlayersFileOverridesValueByValueOrIsIgnoredWhole) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {R"({"device": {"model": "Mine"}})", "Mine", ""},
      {R"({"device": {"model": "Mine"})", "Desktop", "line 1, column 29"},
      {R"({"device": {"model": "Mine", "modle": ""}})", "Desktop", "device.modle: there is no such setting"},
      {R"({"device": {"model": 3}})", "Desktop", "device.model: expected a text"},
  };
  for (const auto& [settings, model, problem] : cases) {
    TestRun run({}, {.settings = settings});
    EXPECT_EQ(Setting<std::string>("device.model"), model);
    EXPECT_EQ(Setting<std::string>("device.language"), "English");
    if (problem.empty()) continue;
    EXPECT_THAT(run.TakeErrors(), ElementsAre(AllOf(HasSubstr("settings.json"), HasSubstr(problem))));
  }
}

}  // namespace
