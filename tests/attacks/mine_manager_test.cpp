/*
 * Tests the mine field that MineManager keeps filled and the explosion of a single Mine. SpawnMine
 * lays one mine at once and one more per pass until the list holds count + 1; a mine that explodes
 * or is removed frees its place for a later pass. Two numbers must be kept apart: the manager's
 * `mines` list holds the armed mines, while Lying() also finds exploded ones whose objects are
 * still in the scene.
 */
#include "attacks/mine_manager.h"

#include <gtest/gtest.h>

#include "attack_test_scene.h"
#include "attacks/mine.h"
#include "flow/system_manager.h"
#include "platform/view/particle_effect.h"

namespace ck {
namespace {

using test::AttackTestScene;

// A mine field between (-20, -5) and (-10, 5) at the manager's height 0, one pass a second.
struct MineScene : AttackTestScene {
  MineScene() {
    GameObject& mine = scene.CreateTemplate("Mine");
    Mine& component = mine.AddComponent<Mine>();
    component.collider = mine.AddComponent<BoxCollider>();
    component.collider->IsTrigger(true);
    component.particle = mine.AddComponent<ParticleEffect>();
    // The model is a separate child, so an explosion can hide it while the mine's object stays and
    // plays its particles.
    component.meshRenderer = scene.CreateObject("Model", &mine.transform());
    manager = &scene.CreateObject("Mines").AddComponent<MineManager>();
    manager->mineTemplate = component;
    // The corners are at height 3 on purpose for the checks: mines must take the manager's height
    // 0 and use the corners only for x and z.
    manager->point1 = AddPoint("Corner1", {-20, 3, -5});
    manager->point2 = AddPoint("Corner2", {-10, 3, 5});
    manager->time = 1.0f;
    manager->damage = 30;
    scene.Step(kFrame);
  }

  std::vector<Mine*> Lying() const { return scene.FindAll<Mine>(); }

  MineManager* manager = nullptr;
};

class MineTest : public testing::Test, public MineScene {};

TEST_F(MineTest, LaysOnePerPassUpToCountPlusOne) {
  struct Case {
    int count;
    std::vector<std::size_t> lyingAfterPass;  // passes 1, 2, 3, 4
  };
  for (const Case& c : {Case{0, {1, 1, 1, 1}}, Case{2, {1, 2, 3, 3}}}) {
    SCOPED_TRACE(c.count);
    MineScene fresh;
    fresh.manager->count = c.count;
    fresh.manager->SpawnMine();
    for (std::size_t pass = 0; pass < c.lyingAfterPass.size(); ++pass) {
      // Checked before the clock moves, so pass 1 is the mine laid by SpawnMine itself. With count
      // 2 the list grows 1, 2, 3 and then stays at 3.
      EXPECT_EQ(fresh.manager->mines.size(), c.lyingAfterPass[pass]) << "pass " << pass + 1;
      fresh.Advance(1.0);
    }
    for (Mine* mine : fresh.Lying()) {
      const glm::vec3 at = mine->transform().Position();
      EXPECT_TRUE(at.x >= -20 && at.x <= -10 && at.z >= -5 && at.z <= 5 && at.y == 0.0f);
      EXPECT_FLOAT_EQ(mine->damage, 30);
    }
  }
}

TEST_F(MineTest, ExplodesOnceOnTheEnemyThatTouchedItAndIsReplaced) {
  // Allows one armed mine, so the list shows plainly when it leaves and when it is replaced.
  manager->count = 0;
  manager->SpawnMine();
  Advance(0.02);
  Mine& mine = *Lying().at(0);
  Sticman& toucher = AddEnemy({-15, 0.1f, 0}, 30);
  Sticman& bystander = AddEnemy({-15, 0.1f, 0});
  toucher.mineAnim = true;
  BoxCollider& rock = scene.CreateObject("Rock").AddComponent<BoxCollider>();
  mine.OnTriggerEnter(rock);
  EXPECT_TRUE(mine.collider->Enabled()) << "something not an enemy leaves it armed";
  mine.OnTriggerEnter(Volume(toucher, "Body"));
  // These further contacts arrive after the mine has gone off and must do nothing: the bystander
  // loses no health and one kill is counted.
  mine.OnTriggerEnter(Volume(bystander, "Body"));
  mine.OnTriggerEnter(Volume(toucher, "Head"));
  EXPECT_TRUE(toucher._deadSticmen);
  EXPECT_TRUE(toucher._animator->IsTriggerSet("Boom"));
  EXPECT_FLOAT_EQ(Lost(bystander), 0);
  EXPECT_FALSE(mine.collider->Enabled());
  EXPECT_FALSE(mine.meshRenderer->ActiveSelf());
  EXPECT_TRUE(mine.particle->IsPlaying());
  EXPECT_TRUE(manager->mines.empty()) << "it leaves the list at once";
  EXPECT_EQ(Kills(RunTally::kMine), 1);
  Advance(1.0);
  EXPECT_EQ(manager->mines.size(), 1u) << "replaced at the next pass";
  EXPECT_EQ(Lying().size(), 2u) << "its remains stay a while";
  Advance(2.0);
  // One second and then two more have passed since the explosion, so the remains are gone and only
  // the replacement is left.
  EXPECT_EQ(Lying().size(), 1u) << "removed 3 s after the explosion";
}

TEST_F(MineTest, DamageReachesLaidMinesAndLaterOnes) {
  manager->count = 3;
  manager->SpawnMine();
  // Mines are laid at 0 s and 1 s, so two exist when the damage changes; the third, a second
  // later, must start with 45 and not 30.
  Advance(1.02);
  manager->Damage(45);
  for (Mine* mine : Lying()) EXPECT_FLOAT_EQ(mine->damage, 45);
  Advance(1.0);
  ASSERT_EQ(Lying().size(), 3u);
  for (Mine* mine : Lying()) EXPECT_FLOAT_EQ(mine->damage, 45);
}

TEST_F(MineTest, MinesClearedByTheRestartNoLongerCount) {
  SystemManager& system = scene.CreateObject("System").AddComponent<SystemManager>();
  system.RemovesLeftovers<Mine>();
  manager->count = 1;
  manager->SpawnMine();
  Advance(1.02);
  ASSERT_EQ(manager->mines.size(), 2u);
  system.Restart();
  EXPECT_TRUE(Lying().empty());
  manager->Damage(5);  // tells nobody: no removed mine is reached
  Advance(1.0);
  // With count 1 the limit is two. If the two removed mines still counted, the field would look
  // full and no new one would be laid.
  EXPECT_EQ(manager->mines.size(), 1u) << "the field fills again";
}

TEST_F(MineTest, StopThenStartLaysAtOneRateAndPauseLaysNothing) {
  // Puts the limit at 11, so it is the pause or the stop, not a full field, that keeps the number
  // at 3.
  manager->count = 10;
  manager->SpawnMine();
  manager->StopSpawn();
  manager->SpawnMine();
  Advance(1.02);
  // One from each start and one at 1 s; a first timer that survived the stop would make it four.
  EXPECT_EQ(manager->mines.size(), 3u);
  scene.TimeScale(0.0f);
  // Frames are still stepped, but at time scale 0 no game time passes, so no pass comes due.
  Advance(3.0);
  EXPECT_EQ(manager->mines.size(), 3u);
  scene.TimeScale(1.0f);
  manager->StopSpawn();
  Advance(3.0);
  EXPECT_EQ(manager->mines.size(), 3u) << "laid mines stay armed";
}

}  // namespace
}  // namespace ck
