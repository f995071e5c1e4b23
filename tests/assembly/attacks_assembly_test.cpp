#include "assembly/attacks_assembly.h"

#include <gtest/gtest.h>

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

namespace ck {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(CK_ASSET_DIR) / "tuning";

// The shipped battle with every attack taken at its first level, as the cards start them,
// against one long wave of walkers that the keep can stand.
class AttacksSceneTest : public testing::Test {
 protected:
  AttacksSceneTest() : tuning_(TuningLoader::Load(kShipped)) {
    Log::SetStderr(false);
    scene_.Rng().Seed(1);
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    scene_.Step(Seconds{1.0 / 60.0});
    Wawe group{{{battle_.enemyTemplates.at(0), 60}}, 40.0f};
    battle_.spawner->waweMains = {WaweMain{{group}}};
    battle_.base->maxHP = 1000;
  }
  ~AttacksSceneTest() override { Log::SetStderr(true); }

  // The four attack cards taken as a level-up takes them, with attacks.json's levels.
  void TakeEveryAttack() {
    cards_ = &scene_.CreateObject("Cards").AddComponent<CardManager>();
    levels_ = &scene_.CreateObject("Levels").AddComponent<UpgradesCards>();
    AttacksAssembly::WriteLevels(tuning_.attacks, *levels_);
    cards_->_upgradesCards = *levels_;
    cards_->_lightningBoltManager = battle_.lightning;
    cards_->molniaManager = battle_.ballLightning;
    cards_->mineManager = battle_.mines;
    cards_->brevnoManager = battle_.logs;
    levels_->lightningBoltManager = battle_.lightning;
    levels_->molniaManager = battle_.ballLightning;
    levels_->mineManager = battle_.mines;
    levels_->brevnoManager = battle_.logs;
    for (CardsType kind : {CardsType::LightingBolt, CardsType::BallLighting, CardsType::Mine, CardsType::Brevno}) {
      cards_->SetCard(kind);
    }
  }

  template <class T>
  std::size_t Count() const {
    return scene_.FindAll<T>().size();
  }

  TestScene scene_;
  Tuning tuning_;
  BattleScene battle_;
  CardManager* cards_ = nullptr;
  UpgradesCards* levels_ = nullptr;
};

// Each level of each attack card reaches its manager: the first through the pick, the
// others through the raises, the mines' damage at once for the mines already laid.
TEST_F(AttacksSceneTest, EachLevelSetsItsAttacksIntervalDamageAndCount) {
  TakeEveryAttack();
  const AttacksTuning& attacks = tuning_.attacks;
  for (std::size_t level = 0; level < attacks.lightning.levels.size(); ++level) {
    SCOPED_TRACE(level);
    if (level > 0) {
      for (CardsType kind : {CardsType::LightingBolt, CardsType::BallLighting, CardsType::Mine, CardsType::Brevno}) {
        levels_->UpgradesCard(kind);
      }
    }
    const struct {
      float time;
      int damage;
      int count;
      const AttackLevelTuning& expected;
    } rows[] = {
        {battle_.lightning->time, battle_.lightning->Damage, battle_.lightning->count, attacks.lightning.levels[level]},
        {battle_.ballLightning->time, battle_.ballLightning->damage, battle_.ballLightning->count, attacks.ball.levels[level]},
        {battle_.mines->time, battle_.mines->Damage(), battle_.mines->count, attacks.mine.levels[level]},
        {battle_.logs->time, battle_.logs->damage, 0, attacks.log.levels[level]},
    };
    for (const auto& row : rows) {
      EXPECT_FLOAT_EQ(row.time, row.expected.time);
      EXPECT_EQ(row.damage, row.expected.damage);
      EXPECT_EQ(row.count, row.expected.count);
    }
    for (const Ref<Mine>& mine : battle_.mines->mines) EXPECT_FLOAT_EQ(mine->damage, static_cast<float>(attacks.mine.levels[level].damage));
  }
}

TEST_F(AttacksSceneTest, EveryAttackKillsAndTheCleanUpLeavesNothing) {
  const std::size_t objectsBefore = scene_.ObjectCount();
  battle_.playButton->Press();
  TakeEveryAttack();
  for (int frame = 0; frame < 60 * 180 && !battle_.rewardPanel->ActiveInHierarchy(); ++frame) scene_.Step(Seconds{1.0 / 60.0});
  ASSERT_TRUE(battle_.rewardPanel->ActiveInHierarchy());
  const RunTally& tally = RunTally::Of(scene_);
  for (const char* weapon : {RunTally::kLightning, RunTally::kBallLightning, RunTally::kMine, RunTally::kLog, RunTally::kTurret}) {
    EXPECT_GE(tally.Kills(weapon), 1) << weapon;
  }

  battle_.continueButton->Press();
  EXPECT_FALSE(battle_.lightning->attack);
  EXPECT_FALSE(battle_.ballLightning->active || battle_.mines->active || battle_.logs->active);
  EXPECT_EQ(Count<Sticman>() + Count<Mine>() + Count<Brevno>() + Count<Molnia>(), 0u);
  for (int frame = 0; frame < 60 * 6; ++frame) scene_.Step(Seconds{1.0 / 60.0});
  EXPECT_EQ(Count<BulletGun>() + Count<Bullet>(), 0u) << "shots in flight at the clean-up run out";
  EXPECT_EQ(scene_.ObjectCount(), objectsBefore + 2) << "the battle and the two card holders";
}

}  // namespace
}  // namespace ck
