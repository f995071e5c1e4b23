#include "assembly/attacks_assembly.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "attacks/brevno.h"
#include "attacks/brevno_manager.h"
#include "attacks/bullet_gun.h"
#include "attacks/lightning_bolt_manager.h"
#include "attacks/mine.h"
#include "attacks/mine_manager.h"
#include "attacks/molnia.h"
#include "attacks/molnia_manager.h"
#include "battlefield/base_manager.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "cards/card_manager.h"
#include "cards/upgrades_cards.h"
#include "crossbow/bullet.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(CK_ASSET_DIR) / "tuning";

// The shipped battle with every attack taken at its first level, as the cards start them,
// against one long wave of the weakest enemies, which every attack's first level can
// kill, that the keep can stand.
class AttacksSceneTest : public testing::Test {
 protected:
  AttacksSceneTest() : tuning_(TuningLoader::Load(kShipped)) {
    Log::SetStderr(false);
    scene_.Rng().Seed(1);
    scene_.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);  // a returning player: Play starts the wave
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    scene_.Step(Seconds{1.0 / 60.0});
    const auto weakest =
        std::min_element(battle_.enemyTemplates.begin(), battle_.enemyTemplates.end(),
                         [](const Ref<Sticman>& a, const Ref<Sticman>& b) { return a->_health < b->_health; });
    Wawe group{{{*weakest, 60}}, 40.0f};
    // Played at the wave from which every turret stands, with that wave in the table.
    int turretsWave = 0;
    for (const TurretPlacementTuning& turret : tuning_.battlefield.turrets)
      turretsWave = std::max(turretsWave, turret.fromWave);
    battle_.spawner->waweMains.assign(static_cast<std::size_t>(turretsWave) + 1, WaweMain{{group}});
    battle_.spawner->NumberWawe(turretsWave);
    battle_.base->maxHP = 1000;
    for (const Ref<Sticman>& enemy : battle_.enemyTemplates) enemy->_experience = 0.0f;  // no level-up pauses the run
  }
  ~AttacksSceneTest() override { Log::SetStderr(true); }

  // The four attack cards taken as a level-up takes them.
  void TakeEveryAttack() {
    for (CardsType kind : {CardsType::LightingBolt, CardsType::BallLighting, CardsType::Mine, CardsType::Brevno}) {
      battle_.cardManager->SetCard(kind);
    }
  }

  template <class T>
  std::size_t Count() const {
    return scene_.FindAll<T>().size();
  }

  TestScene scene_;
  Tuning tuning_;
  BattleScene battle_;
};

// Each level of each attack card reaches its manager: the first through the pick, the
// others through the raises, the mines' damage at once for the mines already laid.
TEST_F(AttacksSceneTest, EachLevelSetsItsAttacksIntervalDamageAndCount) {
  battle_.playButton->Press();
  TakeEveryAttack();
  const CardsTuning& cards = tuning_.cards;
  // The lightning table sets the number of rounds, so the other three tables need at least as many
  // levels.
  for (std::size_t level = 0; level < cards.lightingBolt.size(); ++level) {
    SCOPED_TRACE(level);
    // Level 0 came with the pick, so a table of n levels takes n - 1 raises.
    if (level > 0) {
      for (CardsType kind : {CardsType::LightingBolt, CardsType::BallLighting, CardsType::Mine, CardsType::Brevno}) {
        battle_.upgradesCards->UpgradesCard(kind);
      }
    }
    struct Row {
      float time, expectedTime;
      int damage, expectedDamage;
      int count, expectedCount;
    };
    // The row copies the managers' values, so it must be built after the raises. No frame runs in
    // between: a raise has to take effect within its call. Logs have no count and compare 0 with
    // 0.
    const Row rows[] = {
        {battle_.lightning->time, cards.lightingBolt[level].Time, battle_.lightning->Damage,
         cards.lightingBolt[level].Damage, battle_.lightning->count, cards.lightingBolt[level].count},
        {battle_.ballLightning->time, cards.ballLighting[level].Time, battle_.ballLightning->damage,
         cards.ballLighting[level].Damage, battle_.ballLightning->count, cards.ballLighting[level].count},
        {battle_.mines->time, cards.mine[level].Time, battle_.mines->Damage(), cards.mine[level].Damage,
         battle_.mines->count, cards.mine[level].count},
        {battle_.logs->time, cards.brevno[level].Time, battle_.logs->damage, cards.brevno[level].Damage, 0, 0},
    };
    for (const Row& row : rows) {
      EXPECT_FLOAT_EQ(row.time, row.expectedTime);
      EXPECT_EQ(row.damage, row.expectedDamage);
      EXPECT_EQ(row.count, row.expectedCount);
    }
    for (const Ref<Mine>& mine : battle_.mines->mines) {
      EXPECT_FLOAT_EQ(mine->damage, static_cast<float>(cards.mine[level].Damage)) << "laid mines take it at once";
    }
  }
}

TEST_F(AttacksSceneTest, EveryAttackKillsAndTheCleanUpLeavesNothing) {
  const std::size_t objectsBefore = scene_.ObjectCount();
  battle_.playButton->Press();
  TakeEveryAttack();
  for (int frame = 0; frame < 60 * 180 && !battle_.rewardPanel->ActiveInHierarchy(); ++frame)
    scene_.Step(Seconds{1.0 / 60.0});
  ASSERT_TRUE(battle_.rewardPanel->ActiveInHierarchy());
  const RunTally& tally = RunTally::Of(scene_);
  for (const char* weapon :
       {RunTally::kLightning, RunTally::kBallLightning, RunTally::kMine, RunTally::kLog, RunTally::kTurret}) {
    EXPECT_GE(tally.Kills(weapon), 1) << weapon;
  }

  battle_.continueButton->Press();
  EXPECT_FALSE(battle_.lightning->attack);
  EXPECT_FALSE(battle_.ballLightning->active || battle_.mines->active || battle_.logs->active);
  EXPECT_EQ(Count<Sticman>() + Count<Mine>() + Count<Brevno>() + Count<Molnia>(), 0u);
  for (int frame = 0; frame < 60 * 6; ++frame) scene_.Step(Seconds{1.0 / 60.0});
  EXPECT_EQ(Count<BulletGun>() + Count<Bullet>(), 0u) << "shots in flight at the clean-up run out";
  EXPECT_EQ(scene_.ObjectCount(), objectsBefore);
}

}  // namespace
}  // namespace ck
