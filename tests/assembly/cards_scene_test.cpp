// The level-up loop in the shipped scene's assembly, on the small tuning.
#include <gtest/gtest.h>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "battlefield/sticman.h"
#include "cards/card_manager.h"
#include "cards/experience_manager.h"
#include "cards/pick_first_card.h"
#include "cards/random_cards.h"
#include "cards/rewarded_cards_menu.h"
#include "platform/base/log.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/menu_backdrop.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_rect.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

TEST(CardsScene, AKillThatFillsTheBarPausesOffersCardsAndAPickResumes) {
  Log::SetStderr(false);
  const Tuning tuning = TuningLoader::Load(CK_TEST_DATA_DIR "/tuning_small");
  TestScene scene;
  scene.Rng().Seed(5);
  scene.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);  // a returning player: Play starts the wave
  const BattleScene battle = BattleSceneBuilder(scene, tuning).Build();
  scene.Step(Seconds{1.0 / 60.0});
  battle.playButton->Press();
  for (int frame = 0; frame < 90; ++frame) scene.Step(Seconds{1.0 / 60.0});  // the wave is placed

  const int threshold = tuning.cards.thresholds.front();
  int kills = 0;
  while (!battle.levelUpMenu->ActiveInHierarchy() && kills < 5) {
    for (Sticman* enemy : scene.FindAll<Sticman>()) {
      if (enemy->_deadSticmen) continue;  // a dead one stays until its fall has played
      enemy->TakeDamage(1000.0f);
      ++kills;
      break;
    }
  }
  ASSERT_TRUE(battle.levelUpMenu->ActiveInHierarchy());
  EXPECT_EQ(kills, threshold) << "a walker pays one experience";
  EXPECT_EQ(scene.TimeScale(), 0.0f);
  EXPECT_EQ(battle.experience->_numLevls, 1);
  scene.Step(Seconds{1.0 / 60.0});  // paused: nothing moves, the menu waits

  ASSERT_TRUE(test::PickFirstCard(battle));
  EXPECT_FALSE(battle.levelUpMenu->ActiveInHierarchy());
  EXPECT_EQ(scene.TimeScale(), 1.0f);
  EXPECT_NE(battle.cardManager->_mainMaps[0], CardsType::None) << "the card was taken";
  const Seconds before = scene.Time().time;
  scene.Step(Seconds{1.0 / 60.0});
  EXPECT_GT(scene.Time().time, before) << "play goes on";
  Log::SetStderr(true);
}

// A card menu comes in and takes no tap in its first 0.4 s, so a tap meant for the battle
// just before it showed picks nothing; a tap after that picks.
TEST(CardsScene, ACardMenuTakesNoTapInItsFirstMoments) {
  Log::SetStderr(false);
  const Tuning tuning = TuningLoader::Load(CK_TEST_DATA_DIR "/tuning_small");
  TestScene scene;
  scene.Rng().Seed(5);
  scene.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);
  const BattleScene battle = BattleSceneBuilder(scene, tuning).Build();
  const auto step = [&scene](int frames) {
    for (int frame = 0; frame < frames; ++frame) scene.Step(Seconds{1.0 / 60.0});
  };
  step(1);
  battle.playButton->Press();
  step(90);
  for (int tries = 0; tries < 10 && !battle.levelUpMenu->ActiveInHierarchy(); ++tries) {
    battle.experience->ReceptionExperience(1000.0f);
  }
  step(1);
  ASSERT_TRUE(battle.levelUpMenu->ActiveInHierarchy());
  const GameObject* card = nullptr;
  for (const CardsAndType& entry : battle.randomCards->_allCardsAndTypes) {
    if (entry.cards && entry.cards->ActiveInHierarchy()) card = entry.cards.Get();
  }
  ASSERT_NE(card, nullptr);
  PointerInput& pointers = scene.System<PointerInput>();
  const auto tap = [&] {
    const glm::vec2 at = card->GetComponent<UiRect>()->ScreenRect().Center();
    pointers.PointerDown(0, at);
    pointers.PointerUp(0, at);
    step(1);
  };
  step(12);  // 0.2 s in
  tap();
  EXPECT_TRUE(battle.levelUpMenu->ActiveInHierarchy()) << "no pick so soon";
  step(15);  // past 0.4 s
  tap();
  EXPECT_FALSE(battle.levelUpMenu->ActiveInHierarchy()) << "picked";
  Log::SetStderr(true);
}

// An arrow that kills for a level-up and hits the bonus sphere in one step opens two card
// menus: the three-card offer, drawn above, veils the level-up beneath almost wholly, and
// each menu alone keeps its lighter veil.
TEST(CardsScene, ACardMenuOpenedOverAnotherVeilsIt) {
  Log::SetStderr(false);
  const Tuning tuning = TuningLoader::Load(CK_TEST_DATA_DIR "/tuning_small");
  TestScene scene;
  scene.Rng().Seed(5);
  scene.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);
  const BattleScene battle = BattleSceneBuilder(scene, tuning).Build();
  scene.Step(Seconds{1.0 / 60.0});
  battle.playButton->Press();
  for (int frame = 0; frame < 90; ++frame) scene.Step(Seconds{1.0 / 60.0});
  const auto levelUp = [&] {
    for (int tries = 0; tries < 10 && !battle.levelUpMenu->ActiveInHierarchy(); ++tries) {
      battle.experience->ReceptionExperience(1000.0f);
    }
    scene.Step(Seconds{1.0 / 60.0});
  };
  const auto veilOf = [](const GameObject& menu) {
    return menu.GetComponentInChildren<MenuBackdrop>()->veil->Tint().a;
  };
  levelUp();
  ASSERT_TRUE(battle.levelUpMenu->ActiveInHierarchy());
  const float alone = veilOf(*battle.levelUpMenu);
  ASSERT_TRUE(test::PickFirstCard(battle));  // a kind held, for the offer to draw
  levelUp();
  ASSERT_TRUE(battle.levelUpMenu->ActiveInHierarchy());

  GameObject& offer = battle.rewardedCardsMenu->gameObject();
  offer.SetActive(true);
  scene.Step(Seconds{1.0 / 60.0});
  EXPECT_GT(veilOf(offer), 0.95f) << "the level-up beneath shows through";
  EXPECT_EQ(veilOf(*battle.levelUpMenu), alone);
  offer.SetActive(false);
  ASSERT_TRUE(test::PickFirstCard(battle));
  offer.SetActive(true);
  scene.Step(Seconds{1.0 / 60.0});
  EXPECT_EQ(veilOf(offer), alone) << "alone, the offer shows the battle";
  Log::SetStderr(true);
}

}  // namespace
}  // namespace ck
