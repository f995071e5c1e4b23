/*
 * Plays sounds through AudioSource components and checks both what reaches the output device and
 * what Audio records about each play. DeviceDouble takes the place of the device and logs its
 * calls as text. The two views differ on purpose: a play with effects off is recorded without
 * sounding, and the record is bounded while the count goes on.
 */
#include "platform/audio/audio.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"

namespace ck {
namespace {

struct DeviceDouble : AudioSink {
  std::vector<std::string> calls;
  void Play(const PlayedSound& sound) override { calls.push_back("play " + sound.clip); }
  // Which sound is stopped is not noted, as the test that looks for stops has a single source.
  void Stop(ObjectHandle) override { calls.push_back("stop"); }
};

TEST(AudioTest, OneShotsOverlapAndPlayReplacesTheSourcesSound) {
  TestScene scene;
  Audio& audio = scene.System<Audio>();
  DeviceDouble device;
  audio.UseSink(&device);
  AudioSource& crossbow = scene.CreateObject("Crossbow").AddComponent<AudioSource>();
  crossbow.Clip("shot");
  crossbow.Volume(0.8f);
  scene.Begin();

  crossbow.PlayOneShot();
  crossbow.PlayOneShot();
  crossbow.PlayOneShot("reload", 0.5f);
  crossbow.Play();
  // One-shots overlap without a stop, while Play first stops the source's sound, even on its first
  // use.
  EXPECT_EQ(device.calls, (std::vector<std::string>{"play shot", "play shot", "play reload", "stop", "play shot"}));
  ASSERT_EQ(audio.Played().size(), 4u);
  EXPECT_TRUE(audio.Played()[0].oneShot);
  EXPECT_EQ(audio.Played()[0].source, "Crossbow");
  // The source's volume and the one-shot's own are multiplied: 0.8 × 0.5 = 0.4.
  EXPECT_FLOAT_EQ(audio.Played()[2].volume, 0.4f);
  EXPECT_FALSE(audio.Played()[3].oneShot);
}

TEST(AudioTest, FullRecordKeepsTheLatestPlaysOldestFirst) {
  TestScene scene;
  Audio& audio = scene.System<Audio>();
  AudioSource& source = scene.CreateObject("Crossbow").AddComponent<AudioSource>();
  scene.Begin();
  // Two plays over the limit push out "shot 0" and "shot 1", so the oldest one kept is "shot 2".
  const std::size_t plays = Audio::kRecordLimit + 2;
  for (std::size_t i = 0; i < plays; ++i) source.PlayOneShot("shot " + std::to_string(i));
  const std::vector<PlayedSound> played = audio.Played();
  ASSERT_EQ(played.size(), Audio::kRecordLimit);
  EXPECT_EQ(played.front().clip, "shot 2");
  EXPECT_EQ(played.back().clip, "shot " + std::to_string(plays - 1));
  EXPECT_EQ(audio.PlayCount(), plays);
}

TEST(AudioTest, HiddenOrClipLessSourcePlaysNothingAndSaysSo) {
  TestScene scene;
  GameObject& mine = scene.CreateObject("Mine");
  AudioSource& source = mine.AddComponent<AudioSource>();
  scene.Begin();
  Log::Capture log;
  source.PlayOneShot();
  EXPECT_TRUE(log.Contains("\"Mine\" has no clip"));
  // Giving it a clip removes the first reason for refusing, so the second warning can only come
  // from hiding.
  source.Clip("boom");
  mine.SetActive(false);
  source.PlayOneShot();
  EXPECT_TRUE(log.Contains("hidden or disabled"));
  EXPECT_TRUE(scene.System<Audio>().Played().empty());
}

TEST(AudioTest, WithEffectsOffPlaysAreRecordedButNotSounded) {
  TestScene scene;
  Audio& audio = scene.System<Audio>();
  DeviceDouble device;
  audio.UseSink(&device);
  AudioSource& source = scene.CreateObject("Mine").AddComponent<AudioSource>();
  source.Clip("mine");
  scene.Begin();

  audio.EffectsOn(false);
  source.PlayOneShot();
  audio.EffectsOn(true);
  source.PlayOneShot();
  // The only sound heard is the second play; the first is not made up for when effects come back
  // on.
  EXPECT_EQ(device.calls, (std::vector<std::string>{"play mine"}));
  EXPECT_EQ(audio.PlayCount(), 2u);
}

TEST(AudioTest, MasterVolumeIsKeptInRange) {
  TestScene scene;
  Audio& audio = scene.System<Audio>();
  audio.MasterVolume(0.3f);
  EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.3f);
  audio.MasterVolume(4.0f);
  EXPECT_FLOAT_EQ(audio.MasterVolume(), 1.0f);
  audio.MasterVolume(-1.0f);
  EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.0f);
  // NaN fails every comparison, so a plain clamp could let it through; it must not become the
  // volume.
  audio.MasterVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(audio.MasterVolume(), 0.0f);
}

}  // namespace
}  // namespace ck
