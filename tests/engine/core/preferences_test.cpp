#include "engine/platform/preferences.h"

#include <condition_variable>
#include <mutex>

#include "engine/platform/settings.h"
#include "support/test_run.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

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
// others and the backups, which need room of their own.
TEST(PreferencesTest, AStoreThatTakesSomeWritesAndRefusesOthersIsOneOutage) {
  struct Obstacle {
    int framesOfEachCycle, refusedOfThem;
    bool backups;
    const char* line;
  };
  for (const auto& [cycle, refused, backups, line] :
       {Obstacle{150, 100, false, "cannot be saved"}, Obstacle{90 * 60, 60, true, "cannot be saved"},
        Obstacle{1, 0, true, "backup of the game cannot be written"}}) {
    TestRun run;
    for (int frame = 1; frame <= 60 * 600; ++frame) {
      run.store->full = frame % cycle < refused;
      run.store->backupFull = backups;
      Preferences::SetInt("frame", frame);
      Preferences::Save();
      run.Step();
    }
    EXPECT_THAT(run.TakeErrors(), ElementsAre(HasSubstr(line))) << cycle;
    run.TakeInfos();

    run.store->full = run.store->backupFull = false;
    run.Wait(1.1);
    EXPECT_EQ(run.store->values.at("frame"), PreferenceValue(60 * 600));
    run.Wait(120);
    EXPECT_THAT(run.TakeInfos(), ElementsAre(HasSubstr("saved again"))) << cycle;
  }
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
