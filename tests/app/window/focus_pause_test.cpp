#include "app/window/focus_pause.h"

#include <gtest/gtest.h>

#include "platform/test_scene.h"

namespace ck {
namespace {

TEST(FocusPause, TheGameStandsStillWhileAwayAndGoesOnWhenBack) {
  TestScene scene;
  scene.Begin();
  FocusPause focus(scene);
  scene.TimeScale(0.5f);  // a slowed moment of play

  focus.Away();
  focus.Away();  // minimised after losing focus: still one pause
  const Seconds before = scene.Time().time;
  for (int i = 0; i < 30; ++i) scene.Step(Seconds{1.0 / 60.0});
  EXPECT_EQ(scene.Time().time, before);
  EXPECT_TRUE(focus.Paused());

  focus.Back();
  EXPECT_FLOAT_EQ(scene.TimeScale(), 0.5f);
  EXPECT_FALSE(focus.Paused());
}

TEST(FocusPause, APauseOfTheGamesOwnIsLeftAsItWas) {
  TestScene scene;
  scene.Begin();
  FocusPause focus(scene);

  scene.TimeScale(0.0f);  // the end screen stopped the game
  focus.Away();
  focus.Back();
  EXPECT_EQ(scene.TimeScale(), 0.0f);

  scene.TimeScale(1.0f);
  focus.Away();
  scene.TimeScale(0.25f);  // the game changed it while away
  focus.Back();
  EXPECT_FLOAT_EQ(scene.TimeScale(), 0.25f);
}

}  // namespace
}  // namespace ck
