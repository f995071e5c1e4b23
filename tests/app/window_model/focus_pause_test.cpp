/*
 * Checks what losing and regaining the window does to a battle. LeaveWindow puts a running game
 * under the pause menu, ComeBack ends only the away state, and the resume button restarts the
 * clock. Screens that already stop the game keep their place.
 */
#include "app/window_model/focus_pause.h"

#include <gtest/gtest.h>

#include "flow/menu_battle.h"

namespace ck {
namespace {

using test::MenuBattle;

TEST(FocusPause, ARunStopsUnderThePauseMenuAndWaitsForThePlayer) {
  MenuBattle m;
  m.Press(m.battle.playButton);
  FocusPause focus(m.battle.navigation);

  focus.LeaveWindow();
  focus.LeaveWindow();  // minimised after losing focus: one pause
  m.Frames(1);
  EXPECT_TRUE(focus.Away());
  EXPECT_TRUE(MenuBattle::Shown(m.battle.pauseMenu));
  EXPECT_EQ(m.scene.TimeScale(), 0.0f);
  // Taken once the pause has taken hold, so that any later step of the clock shows as a
  // difference.
  const Seconds before = m.scene.Time().time;
  m.Frames(30);
  EXPECT_EQ(m.scene.Time().time, before);

  focus.ComeBack();  // the sound goes on; the run does not
  m.Frames(30);
  EXPECT_FALSE(focus.Away());
  EXPECT_EQ(m.scene.Time().time, before);
  EXPECT_TRUE(MenuBattle::Shown(m.battle.pauseMenu));

  m.Press(m.battle.resumeButton);
  EXPECT_EQ(m.scene.TimeScale(), 1.0f);
  // Time has already moved on with no call to Frames here, so Press must run frames itself.
  EXPECT_GT(m.scene.Time().time, before);
}

TEST(FocusPause, ScreensThatStandStillAlreadyAreLeftAsTheyAre) {
  MenuBattle m;  // the start screen
  FocusPause focus(m.battle.navigation);
  focus.LeaveWindow();
  m.Frames(1);
  EXPECT_FALSE(MenuBattle::Shown(m.battle.pauseMenu));
  EXPECT_TRUE(MenuBattle::Shown(m.battle.menu));
  focus.ComeBack();

  m.Press(m.battle.playButton);
  m.Press(m.battle.pauseButton);
  m.Press(m.battle.pauseSettingsButton);  // the settings over the pause menu
  // The time scale is already 0 here, and the pause menu must not replace the settings on top.
  focus.LeaveWindow();
  m.Frames(1);
  EXPECT_TRUE(MenuBattle::Shown(m.battle.settingsScreen));
  EXPECT_EQ(m.scene.TimeScale(), 0.0f);
}

}  // namespace
}  // namespace ck
