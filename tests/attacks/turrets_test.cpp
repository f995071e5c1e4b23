/*
 * Drives two tower turrets, the rate-limited gun and its projectile through simulated time and
 * checks the state they expose. TurretScene hands both turrets the same spawner, whose list of
 * enemies they choose targets from; a test adds enemies, advances, then reads the chosen target
 * and the firing flags. The last two tests leave the turrets out and build a gun or a projectile
 * by hand, so that exact time steps and a single touch can be checked alone.
 */
#include "attacks/gun_fendrak.h"

#include <gtest/gtest.h>

#include "attack_test_scene.h"
#include "attacks/bullet_gun.h"
#include "attacks/gun_pulic.h"
#include "attacks/mine_gun.h"
#include "crossbow/scrope.h"
#include "platform/base/quaternion.h"
#include "platform/physics/sphere_collider.h"

namespace ck {
namespace {

using test::AttackTestScene;

// Both turrets on a tower at (0, 5, 0); the crossbow turret turns 90 degrees a second.
struct TurretScene : AttackTestScene {
  // Every field is wired before the one frame stepped at the end, so whatever the components do on
  // their first frame finds its references set. No enemy exists yet during that frame.
  TurretScene() {
    GameObject& tower = scene.CreateObject("CrossbowTurret");
    tower.transform().Position({0, 5, 0});
    fendrak = &tower.AddComponent<GunFendrak>();
    fendrak->Fendrak = tower.transform();
    fendrak->speed2 = 90.0f;
    fendrak->waweSpawner = *spawner;
    fendrak->mineGun = scene.CreateObject("TurretCrossbow", &tower.transform()).AddComponent<Scrope>();

    GameObject& gunTower = scene.CreateObject("GunTurret");
    gunTower.transform().Position({0, 5, 10});
    pulic = &gunTower.AddComponent<GunPulic>();
    pulic->barrelX = scene.CreateObject("BarrelX", &gunTower.transform()).transform();
    pulic->barrelY = scene.CreateObject("BarrelY", &pulic->barrelX->gameObject().transform()).transform();
    // Fast enough for the barrels to be on target within the 0.3 s that the aiming check allows.
    pulic->speed1 = pulic->speed2 = 3600.0f;
    pulic->waweSpawner = *spawner;
    pulic->mineGun = gunTower.AddComponent<MineGun>();
    scene.Step(kFrame);
  }

  GunFendrak* fendrak = nullptr;
  GunPulic* pulic = nullptr;
};

class TurretTest : public testing::Test, public TurretScene {};

TEST_F(TurretTest, TargetIsTheFirstListedEnemyWithinReach) {
  struct Case {
    const char* name;
    std::vector<float> heights;  // in list order
    int target;                  // -1: none
  };
  // Equal heights show that list order decides. Heights of -0.6 and below are out of reach and 0.1
  // is within it, so the limit lies between them.
  const Case cases[] = {
      {"nobody", {}, -1},
      {"the first", {0.1f, 0.1f}, 0},
      {"a sunk one is passed over", {-0.6f, 0.1f}, 1},
      {"all sunk", {-0.6f, -2.0f}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, because targets and firing flags would otherwise carry over. The
    // fixture's own scene stays unused here.
    TurretScene fresh;
    std::vector<Sticman*> enemies;
    for (float height : c.heights) enemies.push_back(&fresh.AddEnemy({-20, height, 0}));
    fresh.Advance(0.1);
    Sticman* expected = c.target < 0 ? nullptr : enemies[static_cast<std::size_t>(c.target)];
    EXPECT_EQ(fresh.fendrak->sticman.Get(), expected);
    EXPECT_EQ(fresh.fendrak->mineGun->ShotBool, false) << "firing starts at the step after the choice";
    fresh.Advance(0.06);
    EXPECT_EQ(fresh.fendrak->mineGun->ShotBool, expected != nullptr);
    if (expected) {
      EXPECT_EQ(fresh.pulic->sticman.Get(), expected);
    }
  }
}

TEST_F(TurretTest, CrossbowTurretTurnsAtItsSpeedAndDropsTheDead) {
  Sticman& first = AddEnemy({-20, 0.1f, 0});
  Sticman& second = AddEnemy({-20, 0.1f, 5});
  Advance(0.1);
  const glm::quat before = fendrak->Fendrak->Rotation();
  Advance(0.06);  // one step
  // One step turns 90 * 0.02 = 1.8 degrees, not the 5.4 that 0.06 s at full speed would give: the
  // turn is reckoned by the step's own length.
  EXPECT_NEAR(Quaternion::Angle(before, fendrak->Fendrak->Rotation()), 90.0f * 0.02f, 0.01f);
  first.TakeDamage(1000.0f);
  Advance(0.06);
  EXPECT_EQ(fendrak->sticman.Get(), &second);
  EXPECT_EQ(pulic->sticman.Get(), &first) << "the gun turret keeps aiming at the dead";
  // Time still advances below, but at scale 0 the turret must not move at all, hence the exact
  // comparison.
  scene.TimeScale(0.0f);
  const glm::quat paused = fendrak->Fendrak->Rotation();
  Advance(1.0);
  EXPECT_EQ(fendrak->Fendrak->Rotation(), paused);
  scene.TimeScale(1.0f);
  // The second enemy is removed alive and the first already dead, so each turret loses the very
  // target it was holding.
  scene.Remove(second.gameObject());
  scene.Remove(first.gameObject());
  Advance(0.12);
  EXPECT_FALSE(fendrak->sticman);
  EXPECT_FALSE(fendrak->mineGun->ShotBool);
  EXPECT_FALSE(pulic->mineGun->active);
}

TEST_F(TurretTest, GunTurretKeepsItsTargetWhenNobodyIsInReach) {
  Sticman& enemy = AddEnemy({-20, 0.1f, 10});
  Advance(0.3);
  ASSERT_EQ(pulic->sticman.Get(), &enemy);
  EXPECT_TRUE(pulic->mineGun->active);
  // The enemy stands at y = 0.1 and the expected aim is at 1.1: the gun turret aims one unit above
  // the enemy's position.
  const glm::vec3 aim = glm::normalize(glm::vec3(-20, 1.1f, 10) - glm::vec3(0, 5, 10));
  EXPECT_NEAR(glm::dot(pulic->barrelX->Forward(), aim), 1.0f, 0.001f) << "fast turning: on target";
  // Only the list is emptied; the enemy object lives on, so the turret can still hold it. Lowering
  // it to -0.7 then puts the held target out of reach, which silences the gun without clearing the
  // target.
  spawner->bots.clear();
  enemy.transform().Position({-20, -0.7f, 10});
  Advance(0.12);
  EXPECT_EQ(pulic->sticman.Get(), &enemy);
  EXPECT_FALSE(pulic->mineGun->active);
}

TEST(MineGunTest, FiresAtItsRateOfActiveTimeAndTurnsTheDrumFurtherEachShot) {
  test::AttackTestScene battle;
  GameObject& projectile = battle.scene.CreateTemplate("Projectile");
  projectile.AddComponent<BulletGun>();
  GameObject& object = battle.scene.CreateObject("Gun");
  MineGun& gun = object.AddComponent<MineGun>();
  gun.Speed = 60.0f;
  gun.Damage = 7.0f;
  gun.bullet = *projectile.GetComponent<BulletGun>();
  gun.pointSpawnBullet = battle.AddPoint("Muzzle", {1, 5, 0});
  gun.dullo = battle.AddPoint("Drum", {0, 5, 0});
  int shots = 0;
  gun.shotEvent.Add([&shots] { ++shots; });
  gun.active = true;
  // A rate of 60 means one shot for each second of active time. Steps of 0.25 add up without
  // rounding, so four of them make exactly 1 s and the strict comparison can be tested; the fifth
  // makes 1.25 s and fires.
  for (int i = 0; i < 4; ++i) battle.scene.Step(Seconds{0.25});
  EXPECT_EQ(shots, 0) << "exactly 1 s is not more than 1 s";
  battle.scene.Step(Seconds{0.25});
  EXPECT_EQ(shots, 1);
  ASSERT_EQ(battle.scene.FindAll<BulletGun>().size(), 1u);
  EXPECT_FLOAT_EQ(battle.scene.FindAll<BulletGun>()[0]->damage, 7.0f);
  gun.active = false;
  battle.scene.Step(Seconds{0.5});
  battle.scene.Step(Seconds{0.5});
  gun.active = true;
  battle.scene.Step(Seconds{0.5});
  battle.scene.Step(Seconds{0.75});
  EXPECT_EQ(shots, 2) << "time off does not count";
  battle.Advance(1.0);
  EXPECT_FLOAT_EQ(gun.DrumAngle(), 120.0f) << "the second shot's turn";
  // 60 + 120 degrees about its forward axis: half a turn.
  EXPECT_NEAR(Quaternion::Angle(gun.dullo->Rotation(), Quaternion::Euler(0, 0, 180)), 0.0f, 0.1f);
}

TEST(BulletGunTest, SpentOnAnyTouchDamagingOnlyEnemies) {
  struct Case {
    const char* name;
    bool enemy;
  };
  for (const Case& c : {Case{"enemy body", true}, Case{"not an enemy", false}}) {
    SCOPED_TRACE(c.name);
    test::AttackTestScene battle;
    Sticman& enemy = battle.AddEnemy({-5, 0.1f, 0}, 5);
    GameObject& object = battle.scene.CreateObject("Projectile");
    object.transform().Rotation(Quaternion::Euler(0, -90, 0));
    BulletGun& bullet = object.AddComponent<BulletGun>();
    bullet.damage = 5.0f;
    bullet.speed = 30.0f;
    bullet.body = object.AddComponent<Rigidbody>();
    // Without gravity the velocity read after one frame is the bullet's own: 30 along its forward
    // axis, which the -90 degree yaw points at -x.
    bullet.body->UseGravity(false);
    battle.scene.Step(test::BattleTestScene::kFrame);
    EXPECT_NEAR(bullet.body->Velocity().x, -30.0f, 0.01f);
    BoxCollider& rock = battle.scene.CreateObject("Rock").AddComponent<BoxCollider>();
    // Calling the handler directly makes the touch independent of where the objects stand. The 5
    // damage is enough to kill this enemy, so a hit shows up as a death and as a kill credited to
    // the turret.
    bullet.OnTriggerEnter(c.enemy ? static_cast<Collider&>(*enemy._body) : rock);
    EXPECT_TRUE(object.Removed());
    EXPECT_EQ(enemy._deadSticmen, c.enemy);
    EXPECT_EQ(battle.Kills(RunTally::kTurret), c.enemy ? 1 : 0);
  }
}

}  // namespace
}  // namespace ck
