#include <gtest/gtest.h>

#include "platform/test_scene.h"
#include "platform/view/particle_effect.h"
#include "platform/core/scene.h"

namespace ck {
namespace {

TEST(ParticleTest, PlaysInGameTimeUntilStoppedOrRunOut) {
  TestScene scene;
  GameObject& flames = scene.CreateObject("Burn");
  ParticleEffect& effect = flames.AddComponent<ParticleEffect>();
  effect.Looping(false);
  effect.Duration(1.0f);
  effect.Lifetime(0.5f);
  scene.Begin();

  effect.Play();
  scene.Step(0.5);
  effect.Play();  // every frame while burning: does not restart
  EXPECT_FLOAT_EQ(effect.PlaybackTime(), 0.5f);
  scene.TimeScale(0.0f);
  scene.Step(5.0);
  EXPECT_TRUE(effect.IsPlaying()) << "a pause freezes it";
  scene.TimeScale(1.0f);
  scene.Step(0.6);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_FALSE(effect.IsEmitting()) << "past its duration, the last particles fade";
  scene.Step(0.5);
  EXPECT_FALSE(effect.IsPlaying());

  effect.Looping(true);
  effect.Play();
  scene.Step(3.0);
  EXPECT_TRUE(effect.IsEmitting());
  effect.Stop();
  EXPECT_FALSE(effect.IsPlaying());
  effect.Play();
  flames.SetActive(false);
  EXPECT_FALSE(effect.IsPlaying()) << "hiding stops it";
}

}  // namespace
}  // namespace ck
