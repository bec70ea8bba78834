/*
 * Checks how an audio source drives its speaker, that damaged sound files are refused by name, and
 * that the game's sounds stay within limits on silence, loudness and roughness. The source tests
 * share a fixture that puts a recording speaker into the host, where they read back what the
 * source asked for. The others load assets in a run of their own.
 */
#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/core/time.h"
#include "support/test_run.h"

using namespace engine;
using testing::HasSubstr;

namespace {

struct RecordingSpeaker final : Speaker {
  void Play(Voice, Sound played) override { sound = std::move(played); }
  void SetVolume(Voice, float volume) override { sound.value().volume = volume; }
  void Stop(Voice) override { sound.reset(); }

  std::optional<Sound> sound;
};

class AudioSourceTest : public testing::Test {
protected:
  // 8000 samples at 8000 per second make a clip of one second.
  AudioSourceTest() { source.SetClip(std::make_shared<AudioClip>(std::vector<std::int16_t>(8000), 8000)); }

  // Declared before run, whose callback reads it; source comes last because it is created within
  // the run.
  std::shared_ptr<RecordingSpeaker> speaker = std::make_shared<RecordingSpeaker>();
  TestRun run{{}, {.adjustHost = [this](Host& host) { host.speaker = speaker; }}};
  AudioSource& source = SceneObject::Create("Sound").Add<AudioSource>();
};

TEST_F(AudioSourceTest, ItPlaysForTheClipsLengthInRealTimeAndResumesWhereItWasPaused) {
  // At this scale half a second is 0.00005 s of game time, so a source that followed game time
  // would fail below.
  Time::SetScale(0.0001f);
  source.Play();
  run.Wait(0.5);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying() || speaker->sound);

  run.Wait(3);
  source.Play();
  EXPECT_NEAR(speaker->sound.value().fromSeconds, 0.5, 1e-6);
  // 0.5 s and 0.4 s leave 0.1 s of the clip, and the next 0.2 s pass its end.
  run.Wait(0.4);
  EXPECT_TRUE(source.IsPlaying());
  run.Wait(0.2);
  EXPECT_FALSE(source.IsPlaying());
  source.SetLooping(true);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysOnWhileMutedAndEndsWithItsObject) {
  source.SetLooping(true);
  source.SetVolume(0.5f);
  source.Play();
  source.SetMuted(true);
  run.Wait(5);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(speaker->sound.value().volume, 0);
  source.SetMuted(false);
  EXPECT_EQ(speaker->sound.value().volume, 0.5f);

  source.Owner().Destroy();
  run.Step();
  EXPECT_FALSE(speaker->sound);
}

TEST(AudioClipTest, ADamagedFileIsRefusedByName) {
  TestRun run;
  const std::string whole = Resources::ReadFile("sounds/deliver.wav").value();
  std::string stereo = whole, noRate = whole;
  stereo[22] = 2;
  noRate.replace(24, 4, 4, '\0');
  for (const std::string& bytes : {std::string("RIFF"), whole.substr(0, 30), whole.substr(0, 100), stereo, noRate}) {
    run.WriteAsset("sounds/bad.wav", bytes);
    EXPECT_THAT([] { Resources::Load<AudioClip>("sounds/bad"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("sounds/bad.wav")));
  }
}

int Peak(const std::vector<std::int16_t>& samples) {
  // Computed as int, since -32768 negated does not fit 16 bits. The samples must not be empty.
  return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(GameSoundsTest, EffectsBeginAndEndInSilenceAndNeverClipOverTheMusic) {
  TestRun run;
  const int music = Peak(Resources::Require<AudioClip>("sounds/music")->Samples());
  for (const char* name : {"sounds/upgrade", "sounds/coin", "sounds/deliver"}) {
    const std::vector<std::int16_t>& samples = Resources::Require<AudioClip>(name)->Samples();
    EXPECT_EQ(samples.front(), 0) << name;
    EXPECT_EQ(samples.back(), 0) << name;
    EXPECT_GT(Peak(samples), 2000) << name;
    EXPECT_LT(Peak(samples) + music, 30000) << name;
  }
}

TEST(GameSoundsTest, TheMusicIsNoRougherAtItsJoinThanJustBeforeIt) {
  TestRun run;
  const std::vector<std::int16_t>& samples = Resources::Require<AudioClip>("sounds/music")->Samples();
  // Measures the bend over three neighbouring samples: 0, 10, 20 gives 0, while 0, 10, 0 gives 20.
  // The index wraps, so the first samples follow the last as in a loop.
  const auto bendAt = [&](std::size_t index) {
    const auto at = [&](std::size_t offset) { return samples[(index + offset) % samples.size()]; };
    return std::abs(at(0) - 2 * at(1) + at(2));
  };
  int before = 0;
  for (std::size_t index = samples.size() - 500; index < samples.size() - 2; ++index) {
    before = std::max(before, bendAt(index));
  }
  EXPECT_LE(bendAt(samples.size() - 2), before);
  EXPECT_LE(bendAt(samples.size() - 1), before);
}

}  // namespace
