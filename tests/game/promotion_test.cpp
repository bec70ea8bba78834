/*
 * Plays the promotion tile against a local web server and a temporary data folder. Promote puts
 * the items into the channel's answer, StartTile loads the tile, and the tests then follow an item
 * from its download through the cache file to the screen and the exposure report. Restart ends a
 * run but keeps the folder and the server, so a later run shows what was cached and what was asked
 * for again. Several tests hold back the server or the disk to pin down the order of these steps.
 */
#include <fmt/core.h>

#include <filesystem>

#include "ads/channel/xyx_manager.h"
#include "engine/core/name_hash.h"
#include "engine/graphics/texture.h"
#include "engine/platform/files.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raw_image.h"
#include "game/promotion/push_item.h"
#include "running_game.h"
#include "support/loopback_server.h"
#include "support/sample_video.h"
#include "support/screen.h"
#include "support/silent_disk.h"
#include "support/stand_ins.h"

using namespace engine;
using namespace Pellmoor;
using namespace testing;
using Manner = LoopbackServer::Manner;
using namespace std::chrono_literals;

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Yellow{255, 255, 0, 255}, Pink{255, 0, 255, 255};

std::string Png(Pixel color) {
  const std::vector<std::uint8_t> bytes = Picture(8, 8, color).EncodePng();
  return {bytes.begin(), bytes.end()};
}

struct Promotion : RunningGame {
  Promotion() {
    server.On("/yellow.png", {Png(Yellow)});
    for (const char* video : {"/0.mp4", "/1.mp4", "/2.mp4"}) server.On(video, {SampleVideo()});
  }

  /// A path stands for its address on the server.
  std::string AddressOf(const std::string& icon) const { return icon.starts_with('/') ? server.Address(icon) : icon; }

  void Promote(const std::vector<std::string>& icons) {
    std::string items;
    for (const std::string& icon : icons) {
      items += fmt::format(R"(<item icon="{}" image="" linkUrl="page" open="market" param=""/>)", AddressOf(icon));
    }
    // The words "show" and "click" come back as the first argument of the exposure calls, which is
    // what Report expects.
    Channel().behaviour.promotionText =
        "<root><extraparam><adShow>show</adShow><adClick>click</adClick></extraparam>"
        "<adlist/><videolist>" +
        items + "</videolist></root>";
  }

  /// The tile alone, as the open map has it.
  void StartTile(const std::vector<std::string>& icons) {
    // The items have to be in place before the interface loads, for the tile asks for them when it
    // starts.
    Promote(icons);
    LoadInterface(run, R"([{"template": "templates/ui/promotion"}])");
    run.Step();
  }

  PushItem& Tile() { return run.Object("PushItem").Require<PushItem>(); }
  // A tile counts as shown when a tap can reach it, so being active but covered or hidden is not
  // enough.
  bool IsShown() { return EventSystem::TapPointOf("PromotionTile").has_value(); }
  bool AwaitShown() {
    return WaitForNetwork(run, [&] { return IsShown(); });
  }
  bool AwaitLine(const std::string& start) {
    const auto starts = [&](const std::string& line) { return line.starts_with(start); };
    return WaitForNetwork(run, [&] {
      // Taking the lines uses them up, so a line seen here can't be awaited again. When an info
      // matches, the warnings are left for a later call.
      return std::ranges::any_of(run.TakeInfos(), starts) || std::ranges::any_of(run.TakeWarnings(), starts);
    });
  }

  /// The top left pixel of what is on the tile.
  Pixel OnTile() {
    const std::vector<RawImage*> images = Scenes::FindAll<RawImage>();
    const auto shown = std::ranges::find_if(images, &RawImage::IsLive);
    if (shown == images.end()) return {};
    const Picture& picture = (*shown)->GetTexture()->Pixels();
    // Rows are counted from the bottom, so the last one is the top.
    return picture.At(0, picture.Height() - 1);
  }

  std::string Report(const std::string& kind, const std::string& icon) const {
    return fmt::format(R"(exposure("{}", "{}"))", kind, AddressOf(icon));
  }
  static std::vector<std::string> TakeReports() {
    // Takes all calls from the channel and keeps the exposures; other calls made until now are
    // lost to later checks.
    std::vector<std::string> calls = Channel().TakeCalls();
    std::erase_if(calls, [](const std::string& call) { return !call.starts_with("exposure"); });
    return calls;
  }

  std::string CacheName(const std::string& icon) const {
    // Has to follow the tile's own naming, because tests both look for files under this name and
    // place them there beforehand. The hash covers the whole address, not just the path.
    const int hash = NameHash(AddressOf(icon));
    return icon.ends_with("mp4") ? fmt::format("VideoCache/{}.mp4", hash) : fmt::format("ImageCache/{}.png", hash);
  }
  std::optional<std::string> Cached(const std::string& icon) const {
    return ReadWholeFile(run.dataFolder.Path() + "/" + CacheName(icon));
  }

  LoopbackServer server;
};

TEST_F(Promotion, ItemsAreDownloadedShownReportedAndTakenFromTheCacheInTheNextRun) {
  for (int round = 0; round < 2; ++round) {
    StartTile({"/yellow.png", "/0.mp4"});
    ASSERT_TRUE(AwaitShown());
    EXPECT_EQ(OnTile(), Yellow);
    // Longer than the fifteen seconds after which a video would give way.
    run.Wait(20);
    EXPECT_THAT(TakeReports(), ElementsAre(Report("show", "/yellow.png"))) << "a picture stays until it is tapped";

    TapAt(run, *EventSystem::TapPointOf("PromotionTile"));
    ASSERT_TRUE(AwaitShown());
    // The colour is compared loosely because video frames don't keep exact values.
    EXPECT_THAT(OnTile(), IsAbout(Red));
    EXPECT_THAT(Channel().TakeCalls(),
                ElementsAre(Report("click", "/yellow.png"), HasSubstr(R"(("page"))"), Report("show", "/0.mp4")));
    // The server's list goes on over both rounds. That it still holds two paths after the second
    // shows that everything came from the cache.
    EXPECT_THAT(server.Paths(), ElementsAre("/yellow.png", "/0.mp4"));
    run.Restart();
  }
}

TEST_F(Promotion, VideosRotateAfterFifteenVisibleSecondsInOrderAndThenNeverTwiceRunning) {
  const std::vector<std::string> videos{"/0.mp4", "/1.mp4", "/2.mp4"};
  // With the files already in the cache no download adds to the times measured below.
  for (const std::string& video : videos) run.dataFolder.Write(CacheName(video), SampleVideo());
  StartTile(videos);
  run.Wait(10);
  Tile().SetVisible(false);
  run.Wait(30);
  Tile().SetVisible(true);
  // 10 + 4 = 14 visible seconds are too few for a change; the 30 hidden ones don't count. Two more
  // make 16, and the second video is on.
  run.Wait(4);
  EXPECT_THAT(TakeReports(), ElementsAre(Report("show", "/0.mp4")));
  run.Wait(2);
  EXPECT_THAT(TakeReports(), ElementsAre(Report("show", "/1.mp4")));

  // One second of the current video has passed, so about 123 seconds of play hold the changes
  // after 15, 30 and so on up to 120, which makes eight. The extra 0.3 each leaves room for
  // starting a video.
  run.Wait(8 * 15.3);
  const std::vector<std::string> later = TakeReports();
  ASSERT_THAT(later, SizeIs(8));
  // The first round still goes in order, so the third video is certain; from then on only a repeat
  // right after itself is ruled out.
  EXPECT_EQ(later.front(), Report("show", "/2.mp4"));
  EXPECT_EQ(std::ranges::adjacent_find(later), later.end());
}

TEST_F(Promotion, AVideoThatArrivesDoesNotRevealAHiddenTile) {
  server.On("/0.mp4", {.body = SampleVideo(), .manner = Manner::Held});
  StartTile({"/0.mp4"});
  Tile().SetVisible(false);
  server.Release();
  // Waiting for the video to start makes the next check meaningful: the tile is hidden although it
  // has something to play.
  ASSERT_TRUE(AwaitLine("OnMediaPlayerEvent Started"));
  EXPECT_FALSE(IsShown());
}

TEST_F(Promotion, ALateDownloadIsCachedUnderItsOwnItemAndNeitherShownNorReported) {
  server.On("/late.png", {.body = Png(Pink), .manner = Manner::Held});
  StartTile({"/late.png", "/yellow.png"});
  // The request must have reached the server before the tile moves on, or there would be no late
  // download.
  ASSERT_TRUE(WaitForNetwork(run, [&] { return !server.Paths().empty(); }));
  Tile().OnClick(false);
  ASSERT_TRUE(AwaitShown());
  server.Release();
  ASSERT_TRUE(WaitForNetwork(run, [&] { return Cached("/late.png").has_value(); }));

  EXPECT_EQ(Cached("/late.png"), Png(Pink));
  EXPECT_EQ(Cached("/yellow.png"), Png(Yellow));
  EXPECT_EQ(OnTile(), Yellow);
  EXPECT_THAT(TakeReports(), ElementsAre(Report("show", "/yellow.png")));
}

TEST_F(Promotion, AFailedItemIsNotShownReportedOrCached) {
  run.dataFolder.Write("private.png", Png(Pink));
  const std::string localFile = "file://" + run.dataFolder.Path() + "/private.png";
  // The body is a proper picture, so the status alone has to make the item fail.
  server.On("/error.png", {.body = Png(Pink), .status = 500});
  server.On("/cut.mp4", {.body = SampleVideo(), .manner = Manner::CutShort});
  // The target exists and holds a readable picture; neither naming it directly nor redirecting to
  // it may show it.
  server.On("/redirect.png", {.status = 302, .redirectTo = localFile});
  server.On("/garbage.png", {"garbage"});
  server.On("/garbage.mp4", {"garbage"});
  const std::pair<std::string, std::string> cases[] = {
      {"/error.png", "www error  =>   "},     {"/cut.mp4", "www error  =>   "},
      {localFile, "www error  =>   "},        {"/redirect.png", "www error  =>   "},
      {"/garbage.png", "This is no picture"}, {"/garbage.mp4", "This is no video"}};

  for (const auto& [icon, line] : cases) {
    SCOPED_TRACE(icon);
    StartTile({"/yellow.png", icon});
    ASSERT_TRUE(AwaitShown());
    // Drops the report of the yellow picture, so that any report found later belongs to the
    // failing item.
    TakeReports();
    Tile().OnClick(false);
    ASSERT_TRUE(AwaitLine(line));
    run.Step(2);
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(Tile().IsLoaded());
    // An empty pixel means that no image is live at all.
    EXPECT_EQ(OnTile(), Pixel{}) << "the item before must be gone";
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_EQ(Cached(icon), std::nullopt);
    run.Restart();
  }
}

TEST_F(Promotion, ADamagedCacheFileIsReplaced) {
  for (const auto& [icon, bytes] : {std::pair("/yellow.png", Png(Yellow)), std::pair("/0.mp4", SampleVideo())}) {
    // The first 40 bytes leave a file that exists but can't be used, so its mere presence must not
    // count as a hit.
    run.dataFolder.Write(CacheName(icon), bytes.substr(0, 40));
    StartTile({icon});
    ASSERT_TRUE(AwaitShown());
    EXPECT_EQ(Cached(icon), bytes);
    EXPECT_THAT(TakeReports(), ElementsAre(Report("show", icon)));
    run.Restart();
  }
}

TEST_F(Promotion, TheFrameGoesOnWhileTheDiskDoesNotTakeACachedFile) {
  run.waitsForDisk = false;
  std::filesystem::create_directories(run.dataFolder.Path() + "/ImageCache");
  // The cache file is first written under a name ending in ".part", and that is the write left
  // without an answer here.
  SilentDisk disk(run.dataFolder.Path() + "/" + CacheName("/yellow.png") + ".part");
  // A failed ASSERT leaves only this lambda, not the test, so the checks after it still run.
  const auto play = [&] {
    StartTile({"/yellow.png"});
    ASSERT_TRUE(AwaitShown());
  };
  EXPECT_TRUE(ReturnsWithin(10s, play, [&] { disk.Answer(); }));
  EXPECT_EQ(OnTile(), Yellow);
  EXPECT_THAT(TakeReports(), ElementsAre(Report("show", "/yellow.png")));
  disk.Answer();
  EXPECT_EQ(disk.ReadUntil(Png(Yellow)), Png(Yellow));
}

TEST_F(Promotion, WhileTheDiskDoesNotAnswerTheTileShowsNothingNewAndAVideoPlaysOnceItsFileIsWritten) {
  server.On("/0.mp4", {.body = SampleVideo(), .manner = Manner::Held});
  StartTile({"/0.mp4", "/yellow.png"});
  ASSERT_TRUE(WaitForNetwork(run, [&] { return !server.Paths().empty(); }));
  // From here on frames no longer wait for file work, so they can go on while the disk is held.
  run.waitsForDisk = false;
  {
    // The disk is held until the end of this block. The video has arrived by then, but it plays
    // from its file, so nothing is shown or reported before the file is written.
    HeldDisk disk;
    server.Release();
    ASSERT_TRUE(AwaitLine("PushItem OnClick22"));
    run.Wait(2);
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(Tile().IsLoaded());
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_EQ(Cached("/0.mp4"), std::nullopt);
  }
  ASSERT_TRUE(AwaitShown());
  EXPECT_THAT(TakeReports(), ElementsAre(Report("show", "/0.mp4")));
  EXPECT_EQ(Cached("/0.mp4"), SampleVideo());

  {
    // The next item needs the disk as well, to look into the cache, and that look comes before any
    // download.
    HeldDisk disk;
    Tile().OnClick(false);
    run.Wait(2);
    EXPECT_FALSE(IsShown());
    EXPECT_THAT(server.Paths(), ElementsAre("/0.mp4")) << "nor does it fetch anything new";
  }
  ASSERT_TRUE(AwaitShown());
  EXPECT_EQ(OnTile(), Yellow);
}

TEST_F(Promotion, AFileThatTheDiskTakesOnlyAfterARestartIsWrittenWholeAndTellsTheNewRunNothing) {
  server.On("/0.mp4", {.body = SampleVideo(), .manner = Manner::Held});
  StartTile({"/0.mp4"});
  ASSERT_TRUE(WaitForNetwork(run, [&] { return !server.Paths().empty(); }));
  run.waitsForDisk = false;
  // An optional lets the disk be released at a chosen moment, after the restart, rather than at
  // the end of a block.
  std::optional<HeldDisk> disk(std::in_place);
  server.Release();
  ASSERT_TRUE(AwaitLine("PushItem OnClick22"));
  run.Restart();
  disk.reset();
  ASSERT_TRUE(WaitForNetwork(run, [&] { return Cached("/0.mp4").has_value(); }));
  EXPECT_EQ(Cached("/0.mp4"), SampleVideo());
  // A few frames give a leftover message from the old run the chance to turn up as a report or a
  // warning.
  run.Step(3);
  EXPECT_THAT(TakeReports(), IsEmpty());
  EXPECT_THAT(run.TakeWarnings(), IsEmpty());
}

TEST_F(Promotion, ADestroyedTileGivesItsItemBack) {
  StartTile({"/yellow.png"});
  Tile().Owner().Destroy();
  run.Step();
  // An index of 0 means the item is free to be handed out again.
  EXPECT_EQ(Zeko::XyxManager::Instance()->GetEnablePushIndex("videolist"), 0);
}

TEST_F(Promotion, TheTileIsOnTheOpenMapOnlyAndOnlyWithItems) {
  const auto toggleMap = [&] {
    run.Wait(1);
    // value() throws when the map button can't be tapped, so a blocked map ends the test here.
    TapAt(run, EventSystem::TapPointOf("MapButton").value());
    run.Wait(1);
  };
  Launch();
  run.Wait(2);
  EXPECT_THAT(run.TakeInfos(), Contains(StartsWith("TestShowPush xyx222")));
  toggleMap();
  EXPECT_FALSE(IsShown());

  run.Restart();
  Promote({"/0.mp4"});
  Launch();
  run.Wait(2);
  // Items are known, yet the tile has not started, because the map has not been opened.
  EXPECT_THAT(run.TakeInfos(),
              AllOf(Contains(StartsWith("TestShowPush xyx111")), Not(Contains(StartsWith("PushItem Start")))));
  toggleMap();
  ASSERT_TRUE(AwaitShown());
  toggleMap();
  // The reports made while the map was open are dropped; the 16 seconds that follow would be
  // enough for a change if the closed map counted as visible.
  TakeReports();
  run.Wait(16);
  EXPECT_FALSE(Tile().IsLive());
  EXPECT_THAT(TakeReports(), IsEmpty());
  toggleMap();
  EXPECT_TRUE(IsShown());
}

}  // namespace
