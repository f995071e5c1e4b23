/*
 * Checks that a panel's opening animation plays to its end while the game clock is stopped, that
 * its companion object is shown and hidden with it, and that tweens started elsewhere still follow
 * game time.
 */
#include "flow/panel_pop_in.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/transform.h"
#include "platform/test_scene.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_runner.h"

namespace ck {
namespace {

TEST(PanelPopInTest, OpensFullyDuringAPauseAndLeavesOtherTweensInGameTime) {
  TestScene scene;
  GameObject& companion = scene.CreateObject("Backdrop");
  companion.SetActive(false);
  GameObject& panel = scene.CreateObject("Panel");
  panel.SetActive(false);
  panel.AddComponent<PanelPopIn>().companion = companion;
  GameObject& other = scene.CreateObject("Other");
  scene.Step(0.02_s);
  scene.TimeScale(0.0f);

  panel.SetActive(true);
  EXPECT_TRUE(companion.ActiveSelf());
  EXPECT_FLOAT_EQ(panel.transform().LocalScale().x, 0.0f);
  // Started after the panel's own tween, so it would run during the pause if the panel had left
  // unscaled time on as the default.
  Tween::Scale(other.transform(), 2.0f, 0.1_s);
  EXPECT_FALSE(scene.System<TweenRunner>().DefaultUnscaled());

  // Frames of 0.02 s: the overshoot, the dip, then rest at 1, each stage starting the
  // frame after the one before lands.
  float peak = 0, dip = 2;
  double settledAt = -1;
  for (int frame = 1; frame <= 100; ++frame) {
    scene.Step(0.02_s);
    const float scale = panel.transform().LocalScale().x;
    peak = std::max(peak, scale);
    // The dip counts once the peak is nearly reached; otherwise the growth from 0 would be taken
    // for it.
    if (peak > 1.14f) dip = std::min(dip, scale);
    // The scale also crosses 1 on its way up and down, so rest is accepted only after the dip.
    if (settledAt < 0 && dip < 0.96f && scale == 1.0f) settledAt = frame * 0.02;
  }
  EXPECT_NEAR(peak, 1.15f, 1e-5);
  EXPECT_NEAR(dip, 0.95f, 1e-5);
  EXPECT_GE(settledAt, 0.7 - 1e-9);
  // The stages last 0.7 s in total, with up to three frames of 0.02 s allowed for the handovers
  // between them.
  EXPECT_LE(settledAt, 0.7 + 3 * 0.02 + 1e-9);
  EXPECT_FLOAT_EQ(panel.transform().LocalScale().y, 1.0f);
  EXPECT_FLOAT_EQ(other.transform().LocalScale().x, 1.0f);  // paused with the game

  panel.SetActive(false);
  EXPECT_FALSE(companion.ActiveSelf());
}

}  // namespace
}  // namespace ck
