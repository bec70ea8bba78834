/*
 * Checks the exact text of the events that the catalogues send, and the counters they keep in
 * DataCache between runs. Calls to the catalogues pass through the analytics centre to two
 * recording providers, and each test takes the recorded lines and compares them in order. Taking
 * the lines empties the record, so every comparison covers what was sent since the one before. The
 * counters are read back as stored JSON, which shows what a later run will start from.
 */
#include "analytics/events/common_events.h"
#include "analytics/events/hyper_casual_game_events.h"
#include "analytics/events/popup_events.h"
#include "analytics/events/shop_events.h"
#include "analytics/module.h"
#include "data/cache/data_cache.h"
#include "data/module.h"
#include "framework/module.h"
#include "support/recording_provider.h"
#include "support/test_run.h"

using namespace testing;
using namespace Tovrin::Services::ExternalServices::Analytics;
using Tovrin::DataCache;
using Games = HyperCasualGameEvents;

namespace {

constexpr char Spy[] = "Spy", Amplitude[] = "Amplitude";

void RegisterSpies(engine::TypeRegistry& types) {
  RecordingProvider<Spy>::Register(types);
  RecordingProvider<Amplitude>::Register(types);
}

struct Catalogues : Test {
  // The run member has its own initialiser, so the modules are already up when this body starts
  // the centre.
  Catalogues() { Start(); }

  // Has to be called again after run.Restart(), since the new run needs its own Init. Emptying
  // both records keeps start-up events out of the comparisons.
  void Start() {
    AnalyticsCenter::Init();
    Recorded(Spy).Take();
    Recorded(Amplitude).Take();
  }
  static std::string Stored(std::string_view key) { return DataCache::GetJSONObject(key).ToString(); }

  TestRun run{{modules::Framework, modules::Data, modules::Analytics, {"test", RegisterSpies}}};
};

TEST_F(Catalogues, OneRunSendsExactlyThisAndTheNextGoesOnCounting) {
  // The first call to CommonEvents also sends reachability and session count, ahead of its own
  // event. Opening GAME two seconds later first closes MAP, hence time=2f, and the second opening
  // has occurence=2.
  CommonEvents::OpenMenu("MAP");
  run.Wait(2);
  CommonEvents::OpenMenu("GAME");
  EXPECT_THAT(Recorded(Spy).Take(),
              ElementsAre("reachability 1 {occurence=1, status=ReachableViaLocalAreaNetwork}",
                          "session count 1 {occurence=1}", "open menu 1 {menu=MAP, name=MAP, occurence=1}",
                          "close menu 2 {menu=MAP, name=MAP, occurence=1, time=2f}",
                          "open menu 1 {menu=GAME, name=GAME, occurence=2}"));

  const std::string here = "level=1, menu=GAME, mode=Classic";
  const std::string carried = "custom level=1, custom menu=GAME, custom mode=Classic";
  // Extra parameters cannot replace the catalogue's own: attempt 99 is sent as 1 and, below, score
  // 99 as -1f. A new name is added with its underscore turned into a space, so speed_lvl becomes
  // "speed lvl".
  Games::StartGame("Classic", 1, "NoSkin", {{"attempt", 99}, {"speed_lvl", 4}});
  run.Wait(3);
  Games::EndGameFailed("quit_app", 40, {{"score", 99}});
  EXPECT_THAT(
      Recorded(Spy).Take(),
      ElementsAre(
          "play skin 1 {" + here + ", name=NoSkin, occurence=1}",
          "start game 1 {attempt=1, " + here + ", occurence=1, retry=0, skin name=NoSkin, speed lvl=4}",
          "end game 1 {completion=40, death item=quit_app, " + here + ", occurence=1, score=-1f, status=FAIL, time=3f}",
          "game score 1 {" + here + ", occurence=1, score=-1f}", "game attempt 1 {" + here + ", occurence=1}",
          "game time 3 {" + carried + ", custom occurence=1, " + here + ", occurence=1}"));

  // The level is still not cleared, so this start is attempt 2 with retry 0. The success that
  // follows adds "game reached".
  Games::StartGame("Classic", 1);
  Games::EndGameSuccess(7);
  EXPECT_THAT(
      Recorded(Spy).Take(),
      ElementsAre(
          "start game 1 {attempt=2, " + here + ", occurence=2, retry=0, skin name=NONE}",
          "end game 1 {completion=100, death item=NONE, " + here + ", occurence=2, score=7f, status=COMPLETE, time=0f}",
          "game score 1 {" + here + ", occurence=2, score=7f}", "game attempt 2 {" + here + ", occurence=2}",
          "game reached 1 {" + carried + ", custom occurence=2, " + here + ", occurence=1}",
          "game time 0 {" + carried + ", custom occurence=1, " + here + ", occurence=2}"));

  // Level 1 has now been cleared, so playing it again counts as a retry: attempt=0, retry=1, and
  // "game retry" is sent where "game attempt" was.
  Games::StartGame("Classic", 1);
  Games::EndGame(COMPLETION_STATUS::COMPLETE, 0, "", 100);
  EXPECT_THAT(Recorded(Spy).Take(),
              ElementsAre("start game 1 {attempt=0, " + here + ", occurence=3, retry=1, skin name=NONE}",
                          HasSubstr("death item=,"), StartsWith("game score"),
                          "game retry 1 {" + here + ", occurence=1}", StartsWith("game time")));
  // Amplitude receives a smaller set: one reachability, two menu openings and one closing, then
  // three starts and three ends, which makes 10. Session count, skins and the "game ..." events do
  // not reach it.
  EXPECT_THAT(Recorded(Amplitude).lines,
              AllOf(SizeIs(10), Each(ContainsRegex("^(reachability|(open|close) menu|(start|end) game) "))));
  EXPECT_EQ(Stored("COMMON_EVENTS_CACHEKEY"), R"({"sessionCount":1})");
  // Retries are kept per mode and level ("Classic" and 1 give "Classic1"), while the last cleared
  // stage and the attempts are kept per mode. The attempts are back at 0 after the success.
  EXPECT_EQ(Stored("HC_GAME_EVENTS_CACHEKEY"),
            R"({"numberOfRetries":{"Classic1":1},"lastStageCleared":{"Classic":1},"numberOfAttempt":{"Classic":0}})");

  run.Restart();
  Start();
  // Occurrences and retries go on from the stored values (4 and 2), but the open menu is not
  // remembered, so the event has no menu field. StartGame does not send the session events; the
  // CloseMenu after it does.
  Games::StartGame("Classic", 1);
  CommonEvents::CloseMenu("GAME");
  EXPECT_THAT(Recorded(Spy).Take(),
              ElementsAre("start game 1 {attempt=0, level=1, mode=Classic, occurence=4, retry=2, skin name=NONE}",
                          StartsWith("reachability"), StartsWith("session count 2 "), StartsWith("close menu")));

  // RemoveAll spares the session counter but removes the game counters.
  DataCache::RemoveAll();
  EXPECT_TRUE(DataCache::HasDataKey(CommonEvents::CACHE_KEY));
  EXPECT_FALSE(DataCache::HasDataKey(Games::CACHE_KEY));
}

TEST_F(Catalogues, LevelZeroIsAnAttemptAndAnEndWithoutAStartCountsNothing) {
  // Without a start there is no attempt to count, so "game attempt" and "game time" are missing
  // and nothing is stored.
  Games::EndGameSuccess(1);
  EXPECT_THAT(Recorded(Spy).Take(), ElementsAre(StartsWith("end game"), StartsWith("game score")));
  EXPECT_FALSE(DataCache::HasDataKey(Games::CACHE_KEY));

  // With no stage cleared yet, level 0 is a first attempt and not a retry.
  Games::StartGame("Classic", 0);
  EXPECT_THAT(Recorded(Spy).Take(), ElementsAre(AllOf(HasSubstr("attempt=1"), HasSubstr("retry=0"))));
}

// Unusable parts of a stored record must neither stop the count nor overflow it. The session count
// 1e300 ends as 2147483647, the largest int. A number where the retries object belongs is passed
// over, and the text "6" still counts as 6, so the next attempt is 7.
TEST_F(Catalogues, DamagedRecordsCountFromWhatCanBeRead) {
  const auto store = [](std::string_view key, std::string_view json) {
    DataCache::CacheJSONObject(key, Tovrin::JSONNode::Parse(json).AsObject(), -1, Tovrin::TIME_UNIT::Milliseconds);
  };
  store(CommonEvents::CACHE_KEY, R"({"sessionCount": 1e300})");
  store(Games::CACHE_KEY, R"({"numberOfRetries": 5, "numberOfAttempt": {"Classic": "6"}})");
  CommonEvents::Init();
  Games::StartGame("Classic", 1);
  EXPECT_EQ(Stored(CommonEvents::CACHE_KEY), R"({"sessionCount":2147483647})");
  EXPECT_THAT(Recorded(Spy).Take().back(), HasSubstr("attempt=7"));
}

TEST_F(Catalogues, ShopAndPopupEvents) {
  PopupEvents::ShowRatingPopUp("map");
  ShopEvents::ResourcesSpent("coin", 5, "boost", "b1");
  ShopEvents::FailBuy("hat", "poor");
  ShopEvents::UnlockSkin("red");
  EXPECT_THAT(
      Recorded(Spy).Take(),
      ElementsAre("show popup 1 {location=map, name=rating, occurence=1}",
                  "resources spent 1 {amount=5f, itemid=b1, itemtype=boost, name=coin, occurence=1}",
                  "error buy 1 {item=hat, occurence=1, reason=poor}", "unlock 1 {name=red, occurence=1, type=skin}"));
}

}  // namespace
