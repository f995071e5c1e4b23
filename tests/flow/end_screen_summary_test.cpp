// The end screen's account of a run in the shipped scene: the outcome, the wave and the
// kills beside the earnings, and the tripled reward rising as "+N" once granted.
#include "flow/end_screen_summary.h"

#include <gtest/gtest.h>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "battlefield/base_manager.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "cards/ad_bonus.h"
#include "cards/pick_first_card.h"
#include "cards/rewarded_cards_menu.h"
#include "flow/money_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rising_text.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

class EndScreenSummaryTest : public testing::Test {
 protected:
  EndScreenSummaryTest() : tuning_(TuningLoader::Load(TuningLoader::DefaultFolder())) {
    Log::SetStderr(false);
    scene_.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);  // Play starts the wave
  }
  void Build(int wave) {
    scene_.Doubles().prefs.WriteInt(PreferenceKey::NumberWawe, wave);
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    Step();
  }
  ~EndScreenSummaryTest() override { Log::SetStderr(true); }

  void Step() { scene_.Step(Seconds{1.0 / 30.0}); }
  // Nobody shoots: the wave walks into the keep and the earnings come up.
  void PlayToTheEnd() {
    for (int frame = 0; frame < 30 * 300 && !battle_.rewardPanel->ActiveInHierarchy(); ++frame) {
      // The turrets kill too: take what a level-up or a bonus offer holds out.
      if (!test::PickFirstCard(battle_)) PressAChoice();
      Step();
    }
    ASSERT_TRUE(battle_.rewardPanel->ActiveInHierarchy());
  }
  void PressAChoice() {
    for (GameObject* panel : {battle_.adBonus ? &battle_.adBonus->gameObject() : nullptr,
                              battle_.rewardedCardsMenu ? &battle_.rewardedCardsMenu->gameObject() : nullptr}) {
      if (!panel || !panel->ActiveInHierarchy()) continue;
      // The last button turns the offer down or takes the free card: no video here.
      const std::vector<Button*> buttons = panel->GetComponentsInChildren<Button>();
      for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
        if ((*button)->gameObject().ActiveInHierarchy() && (*button)->Interactable()) return (*button)->Press();
      }
    }
  }
  EndScreenSummary& Summary() { return *battle_.rewardPanel->GetComponent<EndScreenSummary>(); }

  Tuning tuning_;
  TestScene scene_;
  BattleScene battle_;
};

TEST_F(EndScreenSummaryTest, AFallShowsTheOutcomeTheWavePlayedAndTheRunsKillsOnly) {
  Build(6);
  RunTally::Of(scene_).Kill(RunTally::kArrow);  // an earlier run's kill
  battle_.playButton->Press();
  Step();
  battle_.base->SetMaxHP(1);  // the first arrival brings it down
  RunTally::Of(scene_).Kill(RunTally::kArrow);
  RunTally::Of(scene_).Kill(RunTally::kMine);
  PlayToTheEnd();
  ASSERT_TRUE(battle_.base->Dead);
  EXPECT_EQ(Summary().outcome->Text(), EndScreenSummary::kFell);
  EXPECT_EQ(Summary().wave->Text(), "Wave 6");
  int killed = -1;  // the earlier run's
  for (const auto& [weapon, count] : RunTally::Of(scene_).KillsByWeapon()) killed += count;
  EXPECT_GE(killed, 2);
  EXPECT_EQ(Summary().kills->Text(), "Kills " + std::to_string(killed));
  EXPECT_FALSE(Summary().gain->gameObject().ActiveSelf()) << "nothing was granted yet";
}

TEST_F(EndScreenSummaryTest, AWinIsNamedAndTheTripledRewardRisesWithASoundOnce) {
  Build(0);
  battle_.playButton->Press();
  // Every enemy falls as it comes, and the level-ups' cards are taken: the wave is won.
  for (int frame = 0; frame < 30 * 300 && !battle_.rewardPanel->ActiveInHierarchy(); ++frame) {
    test::PickFirstCard(battle_);
    for (Sticman* enemy : scene_.FindAll<Sticman>()) {
      if (!enemy->_deadSticmen) enemy->TakeDamage(100000.0f);
    }
    Step();
  }
  ASSERT_TRUE(battle_.rewardPanel->ActiveInHierarchy());
  ASSERT_FALSE(battle_.base->Dead);
  EXPECT_EQ(Summary().outcome->Text(), EndScreenSummary::kWon);
  EXPECT_EQ(Summary().wave->Text(), "Wave 0") << "the wave played, not the next one";

  const auto plays = scene_.System<Audio>().PlayCount();
  battle_.money->Money(120);  // what the tripled reward grants
  ASSERT_TRUE(Summary().gain->Playing());
  EXPECT_EQ(Summary().gain->label->Text(), "<color=#FFD84A>+120");
  EXPECT_EQ(scene_.System<Audio>().PlayCount(), plays + 1);
  battle_.money->Money(-20);  // spending is no reward
  EXPECT_EQ(scene_.System<Audio>().PlayCount(), plays + 1);
  for (int frame = 0; frame < 60; ++frame) Step();
  EXPECT_FALSE(Summary().gain->gameObject().ActiveSelf()) << "the text rose and went";
}

}  // namespace
}  // namespace ck
