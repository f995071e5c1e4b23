/*
 * Checks what a single Back press does on the screens of an assembled battle scene. A table drives
 * most of it: each row gets its own MenuBattle, reaches its screen by button presses or an earlier
 * Back, goes Back once, runs two frames and then asks a predicate what is shown. Separate tests
 * follow the longer flows: confirming the quit question, a level-up that Back cannot dismiss, and
 * leaving the end screen after a lost run.
 */
#include "flow/back_navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cards/experience_manager.h"
#include "cards/pick_first_card.h"
#include "flow/menu_battle.h"
#include "flow/tutorial_manager.h"
#include "platform/audio/audio.h"

namespace ck {
namespace {

using test::MenuBattle;

// Opens a screen, presses Back, and says what is shown after it.
TEST(BackNavigation, EachScreenGoesBackToTheOneItCameFrom) {
  struct Case {
    const char* on;
    bool newPlayer;
    std::function<void(MenuBattle&)> open;
    std::function<bool(MenuBattle&)> after;  // true when Back did what the screen asks
  };
  // Turns a pointer to a BattleScene member into a predicate. The table is built before any scene
  // exists, so a row can only name the member; it is read from that row's scene when the predicate
  // runs.
  const auto shown = [](Ref<GameObject> BattleScene::*screen) {
    return [screen](MenuBattle& m) { return MenuBattle::Shown(m.battle.*screen); };
  };
  const Case cases[] = {
      {"start screen: asks before quitting", false, [](MenuBattle&) {},
       [](MenuBattle& m) { return MenuBattle::Shown(m.battle.quitQuestion) && !m.battle.navigation->QuitRequested(); }},
      {"the quit question: cancelled", false, [](MenuBattle& m) { m.battle.navigation->Back(); },
       [](MenuBattle& m) { return !MenuBattle::Shown(m.battle.quitQuestion) && MenuBattle::Shown(m.battle.menu); }},
      {"settings from the start screen: closed", false, [](MenuBattle& m) { m.Press(m.battle.settingsButton); },
       [](MenuBattle& m) {
         return !MenuBattle::Shown(m.battle.settingsScreen) && !MenuBattle::Shown(m.battle.quitQuestion);
       }},
      {"shop: back to the start screen", false, [](MenuBattle& m) { m.Press(m.battle.shopButton); },
       [](MenuBattle& m) { return !MenuBattle::Shown(m.battle.shopScreen) && MenuBattle::Shown(m.battle.menu); }},
      {"a run: paused", false, [](MenuBattle& m) { m.Press(m.battle.playButton); }, shown(&BattleScene::pauseMenu)},
      {"the pause menu: resumed", false,
       [](MenuBattle& m) {
         m.Press(m.battle.playButton);
         m.Press(m.battle.pauseButton);
       },
       [](MenuBattle& m) { return !MenuBattle::Shown(m.battle.pauseMenu) && m.scene.TimeScale() == 1.0f; }},
      {"settings over the pause menu: back to the pause menu", false,
       [](MenuBattle& m) {
         m.Press(m.battle.playButton);
         m.Press(m.battle.pauseButton);
         m.Press(m.battle.pauseSettingsButton);
       },
       [](MenuBattle& m) {
         // Back closes only the top layer. The pause menu underneath still holds the run, so the
         // time scale has to stay at 0.
         return !MenuBattle::Shown(m.battle.settingsScreen) && MenuBattle::Shown(m.battle.pauseMenu) &&
                m.scene.TimeScale() == 0.0f;
       }},
      {"the tutorial's first hint: nothing, the pause button is out of reach", true,
       [](MenuBattle& m) { m.Press(m.battle.playButton); },
       [](MenuBattle& m) {
         // Both halves matter: the hint is still up, so Back closed nothing, and the pause menu is
         // hidden, so it opened nothing.
         return MenuBattle::Shown(m.battle.tutorial->inputTut) && !MenuBattle::Shown(m.battle.pauseMenu);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.on);
    MenuBattle m(c.newPlayer);
    c.open(m);
    m.battle.navigation->Back();
    m.Frames(2);
    EXPECT_TRUE(c.after(m));
  }
}

TEST(BackNavigation, QuitAsksFirstAndTheLevelUpWaitsForItsCard) {
  MenuBattle m;
  m.battle.navigation->Back();
  m.Press(m.battle.navigation->quitButton);
  EXPECT_TRUE(m.battle.navigation->QuitRequested());

  // A second scene, because the first has already been asked to quit.
  MenuBattle run;
  run.Press(run.battle.playButton);
  run.battle.experience->ReceptionExperience(1000.0f);
  run.Frames(2);
  ASSERT_TRUE(MenuBattle::Shown(run.battle.levelUpMenu));
  run.battle.navigation->Back();
  run.Frames(2);
  EXPECT_FALSE(MenuBattle::Shown(run.battle.pauseMenu));
  // The level-up froze the run itself; Back must neither release that freeze nor stack the pause
  // menu on it, and a card must still be there to pick.
  EXPECT_EQ(run.scene.TimeScale(), 0.0f);
  EXPECT_TRUE(test::PickFirstCard(run.battle));
}

TEST(BackNavigation, TheEndScreenContinuesOnceTheEarningsShow) {
  MenuBattle m;
  m.Press(m.battle.playButton);
  // At most 7200 frames, or 120 simulated seconds, so a run that never ends fails the assertion
  // below instead of looping forever. Picking cards keeps level-ups from holding time at 0.
  for (int frame = 0; frame < 60 * 120 && !MenuBattle::Shown(m.battle.rewardPanel); ++frame) {
    test::PickFirstCard(m.battle);  // the enemies walk in: the keep falls
    m.Frames(1);
  }
  ASSERT_TRUE(MenuBattle::Shown(m.battle.rewardPanel));
  m.battle.navigation->Back();
  m.Frames(2);
  EXPECT_FALSE(MenuBattle::Shown(m.battle.rewardPanel));
  EXPECT_TRUE(MenuBattle::Shown(m.battle.menu));
}

}  // namespace
}  // namespace ck
