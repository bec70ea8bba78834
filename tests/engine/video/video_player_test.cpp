/*
 * Plays a sample film through a VideoPlayer and checks the events it sends and the pixels it puts
 * on a RawImage. The fixture loads both components on one object and records the events in order.
 * Tests move the film on by stepping or waiting, so each check belongs to a moment of playback.
 */
#include "engine/video/video_player.h"

#include <filesystem>

#include "engine/core/time.h"
#include "engine/graphics/texture.h"
#include "engine/ui/raw_image.h"
#include "host/video/lazy_video_decoder.h"
#include "support/loopback_server.h"
#include "support/sample_video.h"
#include "support/screen.h"

using namespace engine;
using namespace testing;
using enum VideoEvent;

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

struct Video : Test {
  // Fields are pasted in behind the target, so a text that isn't empty must start with a comma.
  VideoPlayer& MakePlayer(const std::string& fields = {}) {
    LoadInterface(
        run, R"([{"name": "Film", "components": {"RawImage": {}, "VideoPlayer": {"target": ".")" + fields + "}}}]");
    auto& player = run.Object("Film").Require<VideoPlayer>();
    player.onEvent.Add([this](VideoPlayer&, VideoEvent event) { events.push_back(event); });
    return player;
  }

  std::string File(std::string_view bytes) {
    run.dataFolder.Write("film.mp4", bytes);
    return run.dataFolder.Path() + "/film.mp4";
  }

  RawImage& Image() { return run.Object("Film").Require<RawImage>(); }
  const Picture& Shown() { return Image().GetTexture()->Pixels(); }
  // Row 0 is the bottom row, so this is the corner at the top right.
  Pixel Top() { return Shown().At(Shown().Width() - 1, Shown().Height() - 1); }

  TestRun run;
  std::vector<VideoEvent> events;
};

TEST_F(Video, PlaysUprightInRealTimeToItsLastFrame) {
  // With scaled time at a standstill, the film gets on only if it follows the unscaled clock.
  Time::SetScale(0);
  ASSERT_TRUE(MakePlayer().Open(File(SampleVideo())));
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(Image().IsEnabled());

  run.Step();
  EXPECT_THAT(events, ElementsAre(FirstFrameReady));
  ASSERT_TRUE(Image().IsEnabled());
  EXPECT_EQ(Size2(Shown().Width(), Shown().Height()), Size2(100, 64));
  EXPECT_THAT(Shown().At(0, 0), IsAbout(Blue));

  // Red turns to green at about one second and the film ends at about two, so each wait stops just
  // before or after a change.
  run.Wait(0.95);
  EXPECT_THAT(Top(), IsAbout(Red));
  run.Wait(0.1);
  EXPECT_THAT(Top(), IsAbout(Green));
  run.Wait(0.9);
  EXPECT_THAT(events, SizeIs(1));
  run.Wait(0.1);
  EXPECT_THAT(events, SizeIs(2));
  run.Wait(3);
  EXPECT_THAT(events, ElementsAre(FirstFrameReady, FinishedPlaying));
  EXPECT_THAT(Top(), IsAbout(Green));
}

TEST_F(Video, LoopsShrinksAndStandsStillWhileHidden) {
  ASSERT_TRUE(MakePlayer(R"(, "loop": true, "maxSide": 25)").Open(File(SampleVideo())));
  // 4.5 seconds pass the end of the two-second film twice. The longer side shrinks from 100 to 25,
  // and 64 becomes 16 by the same quarter.
  run.Wait(4.5);
  EXPECT_THAT(events, ElementsAre(FirstFrameReady, FinishedPlaying, FinishedPlaying));
  EXPECT_EQ(Size2(Shown().Width(), Shown().Height()), Size2(25, 16));

  // This is about half a second into the third round. Playing on for the hidden second would reach
  // the green part.
  run.Object("Film").SetActive(false);
  run.Wait(1);
  run.Object("Film").SetActive(true);
  run.Step();
  EXPECT_THAT(Top(), IsAbout(Red));
}

TEST_F(Video, OpensNothingButALocalMp4) {
  LoopbackServer server;
  const std::string sample = SampleVideo(), address = server.Address("/film.mp4");
  server.On("/film.mp4", {sample});
  run.dataFolder.Write("other.mp4", sample);
  VideoPlayer& player = MakePlayer();

  EXPECT_FALSE(player.Open(address));
  EXPECT_FALSE(player.Open(run.dataFolder.Path()));
  // The first playlist names a real film beside it and the second an address the server answers,
  // so neither is refused for want of a target.
  const std::string notVideos[] = {"", "garbage", sample.substr(0, sample.size() / 2),
                                   "ffconcat version 1.0\nfile other.mp4\n",
                                   "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n" + address + "\n#EXT-X-ENDLIST\n"};
  for (const std::string& bytes : notVideos) EXPECT_FALSE(player.Open(File(bytes))) << bytes;
  run.Step();
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(server.Paths(), IsEmpty());
}

TEST_F(Video, TheDecoderIsFoundWhereItIsInstalledAndMissedWithAReason) {
  namespace fs = std::filesystem;
  const fs::path prefix = run.dataFolder.Path(), module = "pellmoor_video.so";
  const std::string file = File(SampleVideo());
  host::LazyVideoDecoder decoder(prefix / "bin");
  EXPECT_THAT([&] { decoder.Open(file, 64); }, ThrowsMessage<std::runtime_error>(HasSubstr(module)));

  fs::create_directories(prefix / "lib/pellmoor");
  // The module has to lie beside the running test program, which /proc/self/exe points to. The
  // decoder that has just failed must now find it, so a failure may not be remembered.
  fs::create_symlink(fs::read_symlink("/proc/self/exe").replace_filename(module), prefix / "lib/pellmoor" / module);
  EXPECT_NE(decoder.Open(file, 64), nullptr);
}

}  // namespace
