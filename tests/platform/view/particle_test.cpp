/*
 * One effect is taken through a single run, a pause, a looping run, a stop and a hide, checking
 * playing and emitting apart. The steps build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/test_scene.h"
#include "platform/view/particle_effect.h"

namespace ck {
namespace {

TEST(ParticleTest, PlaysInGameTimeUntilStoppedOrRunOut) {
  TestScene scene;
  GameObject& flames = scene.CreateObject("Burn");
  ParticleEffect& effect = flames.AddComponent<ParticleEffect>();
  effect.Looping(false);
  effect.Duration(1_s);
  effect.Lifetime(0.5_s);
  scene.Begin();

  effect.Play();
  scene.Step(0.5_s);
  effect.Play();  // every frame while burning: does not restart
  EXPECT_DOUBLE_EQ(effect.PlaybackTime().value, 0.5);
  scene.TimeScale(0.0f);
  scene.Step(5.0_s);
  EXPECT_TRUE(effect.IsPlaying()) << "a pause freezes it";
  scene.TimeScale(1.0f);
  // Playback reaches 1.1 s: past the 1 s duration, but before 1.5 s, when particles emitted last
  // have lived their 0.5 s.
  scene.Step(0.6_s);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_FALSE(effect.IsEmitting()) << "past its duration, the last particles fade";
  // At 1.6 s the last particle is gone too.
  scene.Step(0.5_s);
  EXPECT_FALSE(effect.IsPlaying());

  effect.Looping(true);
  effect.Play();
  scene.Step(3.0_s);
  EXPECT_TRUE(effect.IsEmitting());
  effect.Stop();
  EXPECT_FALSE(effect.IsPlaying());
  effect.Play();
  flames.SetActive(false);
  EXPECT_FALSE(effect.IsPlaying()) << "hiding stops it";
}

}  // namespace
}  // namespace ck
