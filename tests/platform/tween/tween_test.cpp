/*
 * Steps a test scene by hand in fixed frames and checks where tweened transforms stand at chosen
 * moments. Each tween is started through Tween and carried forward by the scene's steps, and
 * completion callbacks start the next one in a chain. Expected values come from the easing curve,
 * taken over game time or, for unscaled tweens, real time.
 */
#include "platform/tween/tween.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include "platform/base/quaternion.h"
#include "platform/core/scene.h"

namespace ck {
namespace {

// The 1e-9 slack absorbs rounding in the running sum: ten additions of 0.05 can land just under
// 0.5, which would otherwise run an eleventh frame.
void StepFor(Scene& scene, double seconds, double frame = 0.05) {
  for (double t = 0.0; t < seconds - 1e-9; t += frame) scene.Step(Seconds{frame});
}

TEST(EasingTest, OutQuadIsTheDefaultAndEveryCurveKeepsItsEnds) {
  EXPECT_FLOAT_EQ(Ease(Easing::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Ease(Easing::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Ease(Easing::Linear, 0.3f), 0.3f);
  for (Easing easing : {Easing::Linear, Easing::InQuad, Easing::OutQuad, Easing::InOutQuad, Easing::InCubic,
                        Easing::OutCubic, Easing::InOutCubic, Easing::OutBack}) {
    EXPECT_NEAR(Ease(easing, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Ease(easing, 1.0f), 1.0f, 1e-6f);
  }
}

struct ClockCase {
  float timeScale;
  bool unscaled;
  float xAfterHalf;  // the move is 0 -> 10 over 1 s
  float xAfterWhole;
};

class TweenClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TweenClockTest, MoveFollowsItsClock) {
  TestScene scene;
  Transform& log = scene.CreateObject("Brevno").transform();
  scene.TimeScale(GetParam().timeScale);
  // No easing is named here, so the 7.5 expected at half time also pins the default curve to
  // out-quadratic.
  Tween::Move(log, {10, 0, 0}, 1.0_s).Unscaled(GetParam().unscaled);
  StepFor(scene, 0.5);
  EXPECT_NEAR(log.Position().x, GetParam().xAfterHalf, 1e-4f);
  StepFor(scene, 0.5);
  EXPECT_FLOAT_EQ(log.Position().x, GetParam().xAfterWhole);
}

// In the last row 0.5 s of frames is 0.25 s of game time: 1 - 0.75 * 0.75 = 0.4375 of the way, so
// 4.375.
INSTANTIATE_TEST_SUITE_P(Cases, TweenClockTest,
                         ::testing::Values(ClockCase{1.0f, false, 7.5f, 10.0f},  // out-quadratic: 3/4 at half time
                                           ClockCase{0.0f, false, 0.0f, 0.0f},   // paused game time
                                           ClockCase{0.0f, true, 7.5f, 10.0f},   // real time runs on
                                           ClockCase{0.5f, false, 4.375f, 7.5f}));

TEST(TweenTest, PopInChainRunsThroughItsCallbacksWhilePaused) {
  TestScene scene;
  Transform& panel = scene.CreateObject("Panel").transform();
  panel.LocalScale(glm::vec3(0.0f));
  scene.TimeScale(0.0f);
  std::vector<double> stages;
  TweenRunner& tweens = scene.System<TweenRunner>();
  // With game time stopped, the chain advances only because this default also reaches the tweens
  // started inside the callbacks.
  tweens.DefaultUnscaled(true);
  Tween::Scale(panel, 1.15f, 0.5_s).OnComplete([&] {
    stages.push_back(scene.Time().unscaledTime.value);
    Tween::Scale(panel, 0.95f, 0.1_s).OnComplete([&] {
      stages.push_back(scene.Time().unscaledTime.value);
      Tween::Scale(panel, 1.0f, 0.1_s).OnComplete([&] {
        stages.push_back(scene.Time().unscaledTime.value);
        panel.LocalScale(glm::vec3(1.0f));
      });
    });
  });

  StepFor(scene, 0.25);
  EXPECT_NEAR(panel.LocalScale().x, 1.15f * 0.75f, 1e-5f);
  StepFor(scene, 1.0);
  ASSERT_EQ(stages.size(), 3u);
  // Each stage starts on the frame that ended the one before; a frame lost between them would make
  // the second time 0.65.
  EXPECT_NEAR(stages[0], 0.5, 1e-9);
  EXPECT_NEAR(stages[1], 0.6, 1e-9);
  EXPECT_NEAR(stages[2], 0.7, 1e-9);
  EXPECT_EQ(panel.LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST(TweenTest, TweenOnARemovedNodeEndsQuietly) {
  TestScene scene;
  GameObject& log = scene.CreateObject("Brevno");
  bool completed = false;
  TweenHandle tween = Tween::MoveY(log.transform(), 0.5f, 0.75_s).OnComplete([&] { completed = true; });
  StepFor(scene, 0.25);
  scene.Remove(log);
  // Only 0.5 s of the tween was left, so this runs past the moment it would have completed.
  StepFor(scene, 1.0);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.Active());
  EXPECT_EQ(scene.System<TweenRunner>().Count(), 0u);
  tween.Kill(true);  // harmless once ended
}

TEST(TweenTest, OneCoordinateMovesAndTheOthersStayFree) {
  TestScene scene;
  Transform& log = scene.CreateObject("Brevno").transform();
  log.Position({-20, 3, 4});
  Tween::MoveX(log, -60.0f, 1.0_s);
  StepFor(scene, 0.5);
  log.Position({log.Position().x, 0.5f, log.Position().z});  // something else moves the height meanwhile
  StepFor(scene, 0.5);
  // Height 0.5 survives because the tween writes x alone; one that wrote back its whole starting
  // position would restore 3.
  EXPECT_EQ(log.Position(), glm::vec3(-60, 0.5f, 4));
}

TEST(TweenTest, RotateAddsToTheOrientationItStartsFrom) {
  TestScene scene;
  Transform& drum = scene.CreateObject("Dullo").transform();
  const glm::quat start = Quaternion::Euler(0, 90, 0);
  drum.LocalRotation(start);
  // Turns of 60 then 120 degrees about the local forward axis, as a gun's drum does.
  Tween::Rotate(drum, {0, 0, 60}, 0.5_s).OnComplete([&] { Tween::Rotate(drum, {0, 0, 120}, 0.5_s); });
  // The second turn starts from where the first ended, so the two add up to 180 after 1 s; the
  // rest is slack.
  StepFor(scene, 1.2);
  EXPECT_LT(Quaternion::Angle(drum.LocalRotation(), start * Quaternion::Euler(0, 0, 180)), 0.01f);
}

}  // namespace
}  // namespace ck
