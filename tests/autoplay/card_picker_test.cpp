/*
 * Checks that the automatic card picker answers level-up menus and one-card offers as its policy
 * says. PickerScene builds a small battle and kills enemies until the first level-up menu opens.
 * Each test notes which cards are on show, lets the picker take a step, and then reads the card
 * manager, the upgrade levels and the menu's visibility to see what was taken.
 */
#include "autoplay/card_picker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "battlefield/sticman.h"
#include "cards/ad_bonus.h"
#include "cards/card_manager.h"
#include "cards/random_cards.h"
#include "cards/upgrades_cards.h"
#include "platform/base/log.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

// The small battle, played to its first level-up by hand.
struct PickerScene {
  // The seed and the saved preference are set before the battle is built, so that building and
  // every later draw already follow them.
  explicit PickerScene(std::uint64_t seed = 5) {
    Log::SetStderr(false);
    scene.Rng().Seed(seed);
    scene.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);  // a returning player: Play starts the wave
    battle = BattleSceneBuilder(scene, tuning).Build();
    scene.Step(Seconds{1.0 / 60.0});
    battle.playButton->Press();
    // 90 frames are 1.5 s, time for enemies to spawn before the killing starts.
    for (int frame = 0; frame < 90; ++frame) scene.Step(Seconds{1.0 / 60.0});
    // Kills one enemy per pass and looks at the menu again after each, so the killing stops at the
    // one that brings the level-up. No frame is stepped in between: the enemies already spawned
    // must be enough for a level, a rule that the small tuning has to keep.
    while (!battle.levelUpMenu->ActiveInHierarchy()) {
      for (Sticman* enemy : scene.FindAll<Sticman>()) {
        if (enemy->_deadSticmen) continue;
        enemy->TakeDamage(1000.0f);
        break;
      }
    }
    scene.Step(Seconds{1.0 / 60.0});  // laid out: the cards stand where a finger finds them
  }
  // The log switch is shared by the whole process, so it is turned back on for the tests that
  // follow.
  ~PickerScene() { Log::SetStderr(true); }

  // Declared first, so that it is loaded before the scene is built from it and is destroyed after
  // it.
  Tuning tuning = TuningLoader::Load(CK_TEST_DATA_DIR "/tuning_small");
  TestScene scene;
  BattleScene battle;
};

TEST(CardPicker, TapsTheFirstNewCardAndAnswersTheOffers) {
  PickerScene play;
  // The list holds every card, drawn or not; the active ones are those on show. Their list order
  // is taken as left to right, which makes the front one the leftmost.
  std::vector<CardsType> shown;
  for (const CardsAndType& entry : play.battle.randomCards->_allCardsAndTypes) {
    if (entry.cards->ActiveInHierarchy()) shown.push_back(entry.type);
  }
  ASSERT_EQ(shown.size(), 3u);
  CardPicker picker(play.scene, play.battle, CardPicker::Policy::First, 1);
  EXPECT_TRUE(picker.Step());
  EXPECT_FALSE(play.battle.levelUpMenu->ActiveInHierarchy());
  EXPECT_EQ(play.battle.cardManager->_mainMaps[0], shown.front()) << "the leftmost new card";
  EXPECT_EQ(play.scene.TimeScale(), 1.0f);
  EXPECT_FALSE(picker.Step()) << "nothing waits";

  // The one-card offer with no video to show: the picker declines.
  play.battle.adBonus->gameObject().SetActive(true);
  ASSERT_TRUE(play.battle.adBonus->gameObject().ActiveInHierarchy());
  // The offer needs a frame to be laid out before the picker can tap it, as the cards did.
  play.scene.Step(Seconds{1.0 / 60.0});
  EXPECT_TRUE(picker.Step());
  EXPECT_FALSE(play.battle.adBonus->gameObject().ActiveInHierarchy());
  EXPECT_EQ(play.battle.upgradesCards->LevelIndex(shown.front()), 0);

  // With a video: it takes the offer.
  play.scene.Doubles().ads.rewardedReady = true;
  play.battle.adBonus->gameObject().SetActive(true);
  play.scene.Step(Seconds{1.0 / 60.0});
  EXPECT_TRUE(picker.Step());
  // The declined offer left the level index at 0; accepting this one raises it to 1, at the price
  // of a single video.
  EXPECT_EQ(play.battle.upgradesCards->LevelIndex(shown.front()), 1);
  EXPECT_EQ(play.scene.Doubles().ads.rewardedPlays, 1);
}

// The cards that count as automatic attacks for the Attacks policy. The list has to agree with the
// picker's own, or the test below judges its choices wrongly.
bool IsAttack(CardsType type) {
  return type == CardsType::LightingBolt || type == CardsType::BallLighting || type == CardsType::Brevno ||
         type == CardsType::Mine;
}

// A player who does not trust their aim takes an automatic attack whenever one is shown,
// wherever it stands, else a card for the keep, else the leftmost.
TEST(CardPicker, AttacksPolicyTakesAnAutomaticAttackWhereverItStands) {
  // Counts the draws where an attack is shown but is not leftmost. Only those tell this policy
  // from First, so the test needs at least one among its twelve seeds to prove anything.
  int attackNotLeftmost = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    PickerScene play(seed);
    std::vector<CardsType> shown;
    for (const CardsAndType& entry : play.battle.randomCards->_allCardsAndTypes) {
      if (entry.cards->ActiveInHierarchy()) shown.push_back(entry.type);
    }
    ASSERT_FALSE(shown.empty());
    CardPicker picker(play.scene, play.battle, CardPicker::Policy::Attacks, 1);
    ASSERT_TRUE(picker.Step());
    const CardsType taken = play.battle.cardManager->_mainMaps[0];
    const bool attackShown = std::any_of(shown.begin(), shown.end(), IsAttack);
    const bool keepShown = std::any_of(shown.begin(), shown.end(), [](CardsType t) {
      return t == CardsType::MaxHealth || t == CardsType::Regeneration;
    });
    // The branches follow the policy's order of preference, so a card for the keep is expected
    // only when no attack was on show.
    if (attackShown) {
      EXPECT_TRUE(IsAttack(taken));
      if (!IsAttack(shown.front())) ++attackNotLeftmost;
    } else if (keepShown) {
      EXPECT_TRUE(taken == CardsType::MaxHealth || taken == CardsType::Regeneration);
    } else {
      EXPECT_EQ(taken, shown.front());
    }
  }
  EXPECT_GT(attackNotLeftmost, 0) << "no draw put an attack anywhere but leftmost: the case is not tried";
}

}  // namespace
}  // namespace ck
