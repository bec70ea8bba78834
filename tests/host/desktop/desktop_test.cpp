/*
 * Checks the desktop's sound mixer and its choice of addresses to open. The mixer tests play clips
 * of one constant level, so the sum expected at any moment is simple arithmetic, and MixSmoothly
 * carries the last sample from one mix into the next to find jumps at the seam as well.
 */
#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "host/desktop/desktop_device.h"
#include "host/desktop/mixer.h"
#include "support/test_run.h"

using namespace engine;
using host::DesktopDevice;
using host::Mixer;

namespace {

constexpr Speaker::Voice First{1}, Second{2};

/// A tenth of a second at one level.
std::shared_ptr<AudioClip> Level(float level) {
  // 2400 samples at 24,000 a second. The level has to stay below 1, since 32768 does not fit in 16
  // bits.
  return std::make_shared<AudioClip>(std::vector(2400, static_cast<std::int16_t>(level * 32768)), 24'000);
}

/// Mixes on, and gives the last sample. Fails when two neighbours differ by enough to click.
float MixSmoothly(Mixer& mixer, double seconds, float previous) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * Mixer::SampleRate));
  mixer.Mix(samples);
  // Starts from the sample before this mix; exchange hands back the neighbour and stores the
  // current sample for the next turn.
  float largestStep = 0;
  for (const float sample : samples)
    largestStep = std::max(largestStep, std::abs(sample - std::exchange(previous, sample)));
  EXPECT_LT(largestStep, 0.01f);
  return previous;
}

TEST(MixerTest, VoicesAddUpLoopAndAreCutOffWithoutAClick) {
  Mixer mixer;
  mixer.Play(First, {.clip = Level(0.25f), .loop = true});
  mixer.Play(Second, {.clip = Level(0.5f), .volume = 0.5f});
  // 0.25 from the first voice and 0.5 at half volume from the second.
  EXPECT_EQ(MixSmoothly(mixer, 0.05, 0), 0.5f);
  mixer.Play(Second, {.clip = Level(-0.5f)});
  // The new clip replaces the old one on the same voice: 0.25 - 0.5 = -0.25, reached in small
  // steps.
  EXPECT_EQ(MixSmoothly(mixer, 0.05, 0.5f), -0.25f);
  mixer.Stop(Second);
  // One second is ten times the clip's length, so the level holds because the voice loops.
  EXPECT_EQ(MixSmoothly(mixer, 1, -0.25f), 0.25f);
  mixer.SetVolume(First, 0);
  EXPECT_EQ(MixSmoothly(mixer, 0.05, 0.25f), 0);
}

TEST(MixerTest, AClipLastsAsLongAtTheDevicesRateAndTheSumStaysInRange) {
  Mixer mixer;
  for (const auto voice : {First, Second}) mixer.Play(voice, {.clip = Level(0.9f), .fromSeconds = 0.05});
  std::vector<float> samples(Mixer::SampleRate);
  mixer.Mix(samples);
  // Starting halfway leaves 0.05 seconds, a twentieth of the samples. The two voices add up to
  // 1.8, which is limited to 1.
  EXPECT_EQ(std::ranges::count_if(samples, [](float sample) { return sample != 0; }), Mixer::SampleRate / 20);
  EXPECT_EQ(std::ranges::max(samples), 1);
}

TEST(DesktopDeviceTest, OnlyWebAddressesTheStoreAndShippedPagesAreOpened) {
  TestRun run;
  run.WriteAsset("pages/help.html", "<p>Help");
  run.WriteAsset("pages/run.sh", "true");
  const std::string page = Resources::Locate("pages/help.html").value();
  const std::string pages = "file://" + page.substr(0, page.rfind('/'));

  for (const std::string& address : std::vector<std::string>{"https://example.com/?a=1&b=$(c)", "http://example.com",
                                                             "market://details?id=com.example", pages + "/help.html",
                                                             "file://%2F" + pages.substr(8) + "/help.html"}) {
    EXPECT_TRUE(DesktopDevice::MayOpen(address)) << address;
  }
  // Place and kind must both fit: the page in /tmp has the right name in another folder, and
  // run.sh lies in the right folder but is no page. A path with ".." is refused even where it
  // leads back to the page.
  for (const std::string& address : std::vector<std::string>{
           "", "https://", "--help", "/bin/sh", "ssh://example.com", "https://example.com --flag", "file:///etc/passwd",
           "file:///tmp/pages/help.html", pages + "/run.sh", pages + "/../pages/help.html", "file://%/help.html"}) {
    EXPECT_FALSE(DesktopDevice::MayOpen(address)) << address;
  }
}

}  // namespace
