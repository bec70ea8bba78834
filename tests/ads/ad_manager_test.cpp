#include "ads/channel/ad_manager.h"

#include "ads/ads_modules.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "support/stand_ins.h"
#include "support/test_run.h"

using namespace engine;
using namespace testing;
using host::AdResult;
using Zeko::ADManager;

namespace {

struct Advertisements : Test {
  // One source is muted from the start, to show that the end of an advertisement restores only
  // what it muted itself.
  Advertisements() { effects.SetMuted(true); }

  ADManager::ResultCallback Note(std::string who) {
    return [this, who](bool watched) { results.push_back(who + (watched ? " watched" : " skipped")); };
  }

  // Members are made in the order they are declared, so the run comes before the manager and the
  // objects that live in it.
  TestRun run{AdsModules()};
  ADManager& ads = *ADManager::Instance();
  AudioSource& music = SceneObject::Create("Music").Add<AudioSource>();
  AudioSource& effects = SceneObject::Create("Effects").Add<AudioSource>();
  std::vector<std::string> results;
};

TEST_F(Advertisements, ByDefaultOneIsWatchedByTheNextFrameAndTheGameIsSilentMeanwhile) {
  ads.OpenAd("double", Note("a"));
  EXPECT_THAT(Channel().TakeCalls(), ElementsAre(R"(openAd("double"))"));
  EXPECT_THAT(results, IsEmpty());
  EXPECT_TRUE(music.IsMuted());

  run.Step();
  // The step has already brought the answer, so this second one finds no request and adds no
  // result.
  ads.VideoCallBack("double#true");
  EXPECT_THAT(results, ElementsAre("a watched"));
  EXPECT_FALSE(music.IsMuted());
  EXPECT_TRUE(effects.IsMuted());
}

TEST_F(Advertisements, TheAnswerTakesRealTime) {
  Channel().behaviour.adSeconds = 2;
  Channel().behaviour.adResult = AdResult::Skipped;
  // At this scale the 2.1 seconds waited are about 0.0002 seconds of game time, so an answer
  // counted in game time would not come.
  Time::SetScale(0.0001f);
  ads.OpenAd("double", Note("a"));
  run.Wait(1.9);
  EXPECT_THAT(results, IsEmpty());
  run.Wait(0.2);
  EXPECT_THAT(results, ElementsAre("a skipped"));
}

TEST_F(Advertisements, NothingIsMutedWithoutACallbackOrWithoutReadiness) {
  Channel().behaviour.placementsReady["cold"] = false;
  ads.OpenAd("cold", Note("a"));
  // Without a callback the request still goes to the channel, whereas the unready "cold" is
  // dropped before that, callback included.
  ads.OpenAd("plain");
  EXPECT_FALSE(music.IsMuted());
  EXPECT_THAT(Channel().TakeCalls(), ElementsAre(R"(openAd("plain"))"));
  ads.VideoCallBack("cold#true");
  run.Step();
  EXPECT_THAT(results, IsEmpty());
  EXPECT_THROW(ads.AddCallBackFun("plain", {}), std::invalid_argument);
}

TEST_F(Advertisements, MalformedAndForeignAnswersChangeNothing) {
  Channel().behaviour.adResult = AdResult::Unanswered;
  ads.OpenAd("double", Note("a"));
  for (const char* answer : {"", "double", "double#", "double#yes", "double##true", "double#tr ue", "double#1"}) {
    ads.VideoCallBack(answer);
    EXPECT_THAT(run.TakeErrors(), SizeIs(1)) << answer;
  }
  // This one is well formed but names another placement, since case counts in the name. The
  // request goes on waiting and the music stays muted.
  ads.VideoCallBack("Double#true");
  run.Wait(1);
  EXPECT_THAT(results, IsEmpty());
  EXPECT_TRUE(music.IsMuted());

  // The result is read without regard to case or the space around it, and what follows a second
  // mark is ignored, so this means false.
  ads.VideoCallBack("double# FALSE\n#true");
  EXPECT_THAT(results, ElementsAre("a skipped"));
}

TEST_F(Advertisements, TwoRequestsShareOneAnswerAndTheSoundComesBack) {
  ads.OpenAd("double", Note("a"));
  // The music is already muted by the first request here, which must not be mistaken for the
  // player's own choice.
  ads.OpenAd("double", Note("b"));
  ads.VideoCallBack("double#true");
  EXPECT_THAT(results, ElementsAre("a watched", "b watched"));
  EXPECT_FALSE(music.IsMuted());

  // What the player mutes afterwards is not the advertisement's to unmute.
  music.SetMuted(true);
  ads.OpenAd("double", Note("c"));
  run.Step();
  EXPECT_TRUE(music.IsMuted());
}

TEST_F(Advertisements, ACallbackMayOpenItsOwnPlacementAgain) {
  // The new request is made while the old one is being answered, so clearing the old one must not
  // take the new one with it.
  ads.OpenAd("double", [this](bool) { ads.OpenAd("double", Note("again")); });
  run.Step();
  EXPECT_TRUE(music.IsMuted());
  run.Step();
  EXPECT_THAT(results, ElementsAre("again watched"));
  EXPECT_FALSE(music.IsMuted());
}

TEST_F(Advertisements, WhatIsDestroyedMeanwhileIsLeftAlone) {
  Channel().behaviour.adSeconds = 1;
  AudioSource& passing = SceneObject::Create("Passing").Add<AudioSource>();
  // The source is the request's third argument as well as one of the sounds in the scene. Once it
  // is destroyed the callback is dropped, yet the music still comes back.
  ads.OpenAd("double", Note("a"), &passing);
  passing.Owner().Destroy();
  run.Wait(2);
  EXPECT_THAT(results, IsEmpty());
  EXPECT_FALSE(music.IsMuted());
}

TEST_F(Advertisements, ClicksReachTheListenerWhileThereIsOne) {
  ads.RegisterAdClickedCallFun([this](std::string_view placement) {
    // The listener removes itself while it runs and then still uses what it captured, so it has to
    // live until it returns.
    ads.UnRegisterAdClickedCallFun();
    results.emplace_back(placement);
  });
  Scenes::SendMessage("ADManager", "AdClicked", "first");
  Scenes::SendMessage("ADManager", "AdClicked", "second");
  run.Step();
  EXPECT_THAT(results, ElementsAre("first"));
}

TEST_F(Advertisements, ANativeAreaIsGivenInPixelsFromTheTopLeft) {
  run.device->screenSize = {1620, 2880};
  run.LoadScene(R"([{"name": "Loose", "components": {"RectTransform": {"size": 100}}},
    {"name": "Root", "components": {"Canvas": {}}, "children": [
      {"name": "Layer", "components": {"Canvas": {}, "RectTransform": {"anchor": "topLeft", "pivot": "topLeft",
                                                                      "position": [100, -100], "size": 50}}, "children": [
        {"name": "Area", "components": {"RectTransform": {"anchor": "topLeft", "pivot": "topLeft",
                                                          "position": [60, -100], "size": [400, 300]}}, "children": [
          {"name": "Tab", "active": false, "components": {"RectTransform": {"anchor": "right", "size": 40}}}]}]}]}])");
  const auto open = [this](const char* name) { ads.OpenNativeAd(RectTransform::Of(run.Object(name)), "n"); };
  // The numbers sent are width, height, left and top, at 1.5 pixels a unit: 400 by 300 gives 600
  // by 450, and the offsets 100 + 60 and 100 + 100 give 240 and 300.
  open("Area");
  // Once active, the tab reaches 20 units past the right edge, so the width becomes 420 * 1.5 =
  // 630. While inactive it did not count.
  run.Object("Tab").SetActive(true);
  open("Area");
  // Neither an area outside a canvas nor the call that ends in two zeros reaches the channel.
  open("Loose");
  ads.OpenAd("n", 1, 1, 1, 1, 0, 0);
  EXPECT_THAT(Channel().TakeCalls(),
              ElementsAre(R"(openYsAd("n", 600, 450, 240, 300))", R"(openYsAd("n", 630, 450, 240, 300))"));
}

}  // namespace
