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

  void TakeEveryAttack() {
    const AttacksTuning& attacks = tuning_.attacks;
    LightningBoltManager& lightning = *battle_.lightning;
    lightning.count = attacks.lightning.levels[0].count;
    lightning.time = attacks.lightning.levels[0].time;
    lightning.Damage = attacks.lightning.levels[0].damage;
    lightning.StartAttack();
    MolniaManager& balls = *battle_.ballLightning;
    balls.time = attacks.ball.levels[0].time;
    balls.damage = attacks.ball.levels[0].damage;
    balls.count = attacks.ball.levels[0].count;
    balls.StartSpawn();
    MineManager& mines = *battle_.mines;
    mines.time = attacks.mine.levels[0].time;
    mines.damage = attacks.mine.levels[0].damage;
    mines.count = attacks.mine.levels[0].count;
    mines.SpawnMine();
    BrevnoManager& logs = *battle_.logs;
    logs.time = attacks.log.levels[0].time;
    logs.damage = attacks.log.levels[0].damage;
    logs.ActiveSpawn();
  }

  template <class T>
  std::size_t Count() const {
    return scene_.FindAll<T>().size();
  }

  TestScene scene_;
  Tuning tuning_;
  BattleScene battle_;
};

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
  EXPECT_EQ(scene_.ObjectCount(), objectsBefore);
}

}  // namespace
}  // namespace ck
