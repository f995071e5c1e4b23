/*
 * Checks what an arrow does when it hits: damage by zone, pass-through, fragments, critical hits,
 * fire and the credit for kills. Most tests use ArrowScene and call the contact handlers or single
 * Bullet methods by hand, so flight and physics timing play no part; one later test lets the
 * physics world carry a fast arrow. Table cases build a fresh ArrowScene each, because a hit can
 * remove the arrow and change the enemy's health and arrow models.
 */
#include "crossbow/bullet.h"

#include <gtest/gtest.h>

#include "battlefield/battle_test_scene.h"
#include "battlefield/burn.h"
#include "battlefield/run_tally.h"
#include "platform/base/quaternion.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"

namespace ck {
namespace {

using test::BattleTestScene;

// An enemy of 100 health with two body arrow models, and an arrow of 10 damage beside it
// whose hits the test delivers by hand.
struct ArrowScene {
  // The enemy is completed as a template and then instantiated, so the models and the shield must
  // be added before the Instantiate call, which copies the template as it stands.
  ArrowScene() {
    Sticman& enemyTemplate = battle.AddEnemyTemplate("A", 100.0f);
    for (int i = 0; i < 2; ++i) {
      GameObject& model = battle.scene.CreateObject("ArrowModel", &enemyTemplate.transform());
      model.SetActive(false);
      enemyTemplate._arrowsBody.emplace_back(model);
    }
    // A volume that is neither body nor head, for hits that must do no harm.
    GameObject& other = battle.scene.CreateObject("Shield", &enemyTemplate.transform());
    other.Tag("Shield");
    other.AddComponent<BoxCollider>().IsTrigger(true);
    enemy = battle.scene.Instantiate(enemyTemplate.gameObject()).GetComponent<Sticman>();

    GameObject& fragmentTemplate = battle.scene.CreateTemplate("Fragment");
    fragmentTemplate.AddComponent<Bullet>().fragment = true;

    GameObject& object = battle.scene.CreateObject("Arrow");
    // The arrow is both pitched and turned, so a mistake in how fragments combine the two angles
    // shows; an unrotated arrow could hide it.
    object.transform().SetPositionAndRotation({-10, 2, 0}, Quaternion::Euler(10.0f, 30.0f, 0.0f));
    arrow = &object.AddComponent<Bullet>();
    arrow->_damage = 10.0f;
    // The template's fragment flag carries over to its copies and is what sets them apart from the
    // arrow itself.
    arrow->_fragmentsBullet = *fragmentTemplate.GetComponent<Bullet>();
    battle.scene.Step(BattleTestScene::kFrame);
  }

  // Finds one of the enemy's colliders by tag. It throws when there is none, so a mistyped tag
  // fails by name instead of through a null pointer.
  Collider& Volume(const std::string& tag) const {
    for (Collider* volume : enemy->gameObject().GetComponentsInChildren<Collider>()) {
      if (volume->gameObject().CompareTag(tag)) return *volume;
    }
    throw std::logic_error("no volume " + tag);
  }

  // The fragment template has the flag too but is not found here: a spawn count of 0 must give an
  // empty list.
  std::vector<Bullet*> Copies() const {
    std::vector<Bullet*> copies;
    for (Bullet* bullet : battle.scene.FindAll<Bullet>()) {
      if (bullet->fragment) copies.push_back(bullet);
    }
    return copies;
  }

  // The scene owns both objects; the pointers below are valid only while it lives.
  BattleTestScene battle;
  Sticman* enemy = nullptr;
  Bullet* arrow = nullptr;
};

// Inheriting the scene lets tests use its members directly; the cases that need a second one
// declare it as fresh.
class BulletTest : public testing::Test, public ArrowScene {};

TEST_F(BulletTest, BaseDamageByZone) {
  struct Case {
    const char* tag;
    float damage;
    int arrowModelsLeft;
    int headHits, bodyHits;
  };
  // A body hit deals the base 10 and uses up one of the two arrow models. A head hit doubles it to
  // 20 and leaves the models alone. The shield takes no damage and counts as neither hit.
  for (const Case& c : {Case{"Body", 10, 1, 0, 1}, Case{"Head", 20, 2, 1, 0}, Case{"Shield", 0, 2, 0, 0}}) {
    SCOPED_TRACE(c.tag);
    ArrowScene fresh;
    fresh.arrow->OnTriggerEnter(fresh.Volume(c.tag));
    EXPECT_FLOAT_EQ(100.0f - fresh.enemy->_health, c.damage);
    EXPECT_EQ(fresh.enemy->_arrowsBody.size(), static_cast<std::size_t>(c.arrowModelsLeft));
    EXPECT_TRUE(fresh.arrow->gameObject().Removed()) << "no pass-through chance";
    const RunTally& tally = RunTally::Of(fresh.battle.scene);
    EXPECT_EQ(tally.HeadHits(), c.headHits);
    EXPECT_EQ(tally.BodyHits(), c.bodyHits);
  }
}

TEST_F(BulletTest, PassThroughKeepsFlyingWithTheThroughDamage) {
  struct Case {
    float chance;
    bool passes;
  };
  // 101 lies above a full hundred percent and -5 below zero, so those two cases mark the ends
  // where passing is certain or impossible.
  for (const Case& c : {Case{1.0f, false}, Case{-5.0f, false}, Case{101.0f, true}}) {
    SCOPED_TRACE(c.chance);
    ArrowScene fresh;
    // The first letter of this field and the next is a Cyrillic С, so the names do not compile
    // when typed with a Latin C.
    fresh.arrow->СhanceThrough = c.chance;
    fresh.arrow->СhanceThroughArrowDamage = 4.0f;
    fresh.arrow->OnTriggerEnter(fresh.Volume("Shield"));  // no damage, the test still runs
    EXPECT_EQ(fresh.arrow->gameObject().Removed(), !c.passes);
    // Passing replaces the arrow's damage with 4 for whatever it meets next; a stopped arrow keeps
    // its 10.
    EXPECT_FLOAT_EQ(fresh.arrow->_damage, c.passes ? 4.0f : 10.0f);
  }
}

TEST_F(BulletTest, ATriggerOfNoEnemyOrAnySolidContactRemovesTheArrowUnharmed) {
  GameObject& zone = battle.scene.CreateObject("Zone");
  // The zone has no enemy above it, so there is nothing to damage, but the arrow must still go.
  arrow->OnTriggerEnter(zone.AddComponent<BoxCollider>());
  EXPECT_TRUE(arrow->gameObject().Removed());

  ArrowScene fresh;
  Collider& ground = fresh.battle.scene.CreateObject("Ground").AddComponent<BoxCollider>();
  // Solid contacts arrive through a different handler than triggers, so one is built by hand here
  // with its normal pointing up.
  Collision collision(ground, nullptr, {}, {0, 1, 0}, {});
  fresh.arrow->OnCollisionEnter(collision);
  EXPECT_TRUE(fresh.arrow->gameObject().Removed());
  EXPECT_FLOAT_EQ(fresh.enemy->_health, 100.0f);
}

TEST_F(BulletTest, FragmentsSpreadByCountAndCarryTheirShare) {
  struct Case {
    int count;
    std::vector<float> offsets;
  };
  // Offsets are degrees of yaw around the flight direction, in spawn order. Odd counts send one
  // copy straight on, while even counts leave the middle free. Neither 0 nor 6 produces copies.
  const Case cases[] = {
      {0, {}}, {1, {0}}, {2, {5, -5}}, {3, {0, 10, -10}}, {4, {5, -5, 15, -15}}, {5, {0, -10, 10, -20, 20}}, {6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ArrowScene fresh;
    fresh.arrow->SpawnFragments(c.count, 40.0f);
    const std::vector<Bullet*> copies = fresh.Copies();
    // This has to stop the test, because the loop below indexes both lists together.
    ASSERT_EQ(copies.size(), c.offsets.size());
    const Transform& from = fresh.arrow->transform();
    for (std::size_t i = 0; i < copies.size(); ++i) {
      const Transform& copy = copies[i]->transform();
      // The pitch stays at 10 and only the yaw shifts: for two copies the yaws are 35 and 25.
      const glm::vec3 expected = Quaternion::Euler(10.0f, 30.0f + c.offsets[i], 0.0f) * glm::vec3(0, 0, 1);
      EXPECT_NEAR(glm::distance(copy.Forward(), expected), 0.0f, 1e-4f) << i;
      // Copies start one unit ahead of the arrow, along its own direction and not along theirs.
      EXPECT_NEAR(glm::distance(copy.Position(), from.Position() + from.Forward()), 0.0f, 1e-4f);
      // The share is a percentage of the arrow's damage: 40 % of 10 is 4.
      EXPECT_FLOAT_EQ(copies[i]->_damage, 4.0f);
    }
  }
}

TEST_F(BulletTest, ThroughCopyComesHalfAUnitBackOnChance) {
  struct Case {
    float chance;
    std::size_t copies;
  };
  for (const Case& c : {Case{99.0f, 1}, Case{-1.0f, 0}}) {
    SCOPED_TRACE(c.chance);
    ArrowScene fresh;
    fresh.arrow->SpawnThrough(c.chance, 50.0f);
    const std::vector<Bullet*> copies = fresh.Copies();
    ASSERT_EQ(copies.size(), c.copies);
    // Without a copy there is no element 0 to look at.
    if (copies.empty()) continue;
    const Transform& from = fresh.arrow->transform();
    // The minus sign puts the copy behind the arrow, still facing the same way.
    EXPECT_NEAR(glm::distance(copies[0]->transform().Position(), from.Position() - 0.5f * from.Forward()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(copies[0]->transform().Forward(), from.Forward()), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(copies[0]->_damage, 5.0f);
  }
}

TEST_F(BulletTest, CriticalHitAddsDamageButNeverHeals) {
  struct Case {
    float chance, multiplier, extra;
  };
  // The extra is the multiplied damage less 1: 10 × 2 - 1 = 19. With 0.05 that would be -0.5,
  // which would add health, so it must come out as 0.
  for (const Case& c : {Case{99.0f, 2.0f, 19.0f}, Case{99.0f, 0.05f, 0.0f}, Case{-1.0f, 2.0f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << "chance " << c.chance << " × " << c.multiplier);
    ArrowScene fresh;
    fresh.arrow->CriticalHit(*fresh.enemy, c.chance, c.multiplier);
    EXPECT_FLOAT_EQ(100.0f - fresh.enemy->_health, c.extra);
  }
}

TEST_F(BulletTest, FireSetsTheEnemysBurnOrFailsWithoutOne) {
  // No burn is linked to the enemy yet, and the missing link must be reported as an exception.
  EXPECT_THROW(arrow->SetOnFire(*enemy, 30.0f, 3.0f), std::runtime_error);
  Burn& burn = enemy->gameObject().AddComponent<Burn>();
  // Adding the component does not link it; the enemy's reference is set by hand.
  enemy->_burn = burn;
  arrow->SetOnFire(*enemy, 30.0f, 3.0f);
  EXPECT_TRUE(burn._activeBurn);
  EXPECT_FLOAT_EQ(burn._damageBurn, 30.0f);
  EXPECT_FLOAT_EQ(burn._timeBurn, 3.0f);
}

TEST_F(BulletTest, KillsAreCreditedToArrowsOrFragments) {
  arrow->_damage = 60.0f;
  // The head doubles 60 to 120, enough for the enemy's 100 health; the same arrow in the body
  // would not kill.
  arrow->OnTriggerEnter(Volume("Head"));
  EXPECT_TRUE(enemy->_deadSticmen);

  ArrowScene fresh;
  // Only this flag turns the same arrow into a fragment for the tally.
  fresh.arrow->fragment = true;
  fresh.arrow->_damage = 200.0f;
  fresh.arrow->OnTriggerEnter(fresh.Volume("Body"));
  // Each scene has its own tally, so the first kill does not appear in the second scene's counts.
  EXPECT_EQ(RunTally::Of(battle.scene).Kills(RunTally::kArrow), 1);
  EXPECT_EQ(RunTally::Of(fresh.battle.scene).Kills(RunTally::kFragment), 1);
  EXPECT_EQ(RunTally::Of(fresh.battle.scene).Kills(RunTally::kArrow), 0);
}

// A fast arrow never skips a thin hit volume between two physics steps.
TEST(BulletFlightTest, AFastArrowMeetsAThinVolumeItWouldStepOver) {
  BattleTestScene battle;
  PhysicsWorld& physics = battle.scene.System<PhysicsWorld>();
  // Without gravity the arrow flies straight along x, so its position at each step can be worked
  // out.
  physics.Gravity({0, 0, 0});
  GameObject& enemyObject = battle.scene.CreateObject("Enemy");
  enemyObject.transform().Position({-20, 0, 0});
  Sticman& enemy = enemyObject.AddComponent<Sticman>();
  enemy._health = 100.0f;
  GameObject& body = battle.scene.CreateObject("Body", &enemyObject.transform());
  body.Tag("Body");
  BoxCollider& volume = body.AddComponent<BoxCollider>();
  volume.IsTrigger(true);
  // Only 0.2 thick, the volume spans x from -20.1 to -19.9.
  volume.Size({0.2f, 2.0f, 2.0f});

  GameObject& arrowTemplate = battle.scene.CreateTemplate("Arrow");
  Rigidbody& rigidbody = arrowTemplate.AddComponent<Rigidbody>();
  rigidbody.UseGravity(false);
  arrowTemplate.AddComponent<SphereCollider>().Radius(0.05f);
  Bullet& bullet = arrowTemplate.AddComponent<Bullet>();
  bullet._rigidbody = rigidbody;
  bullet._speedMove = 200.0f;  // 4 units a step
  bullet._damage = 7.0f;
  // A yaw of -90 points the arrow towards negative x. At 4 units a step from -1.3 it stands at
  // -17.3 after four steps and at -21.3 after five, on either side of the volume and never inside
  // it.
  battle.scene.Instantiate(arrowTemplate, {-1.3f, 0, 0}, Quaternion::Euler(0, -90, 0));
  battle.Run(0.5_s);
  // One hit of 7 leaves 93; a second hit would show as 86.
  EXPECT_FLOAT_EQ(enemy._health, 93.0f);
  EXPECT_TRUE(battle.scene.FindAll<Bullet>().empty());
}

// The shop's fragments and fire act on every arrow, without a card.
TEST(BulletShopArrows, FragmentsAndFireFromTheShop) {
  struct Case {
    bool doubleShard, tripleShard, fire;
    std::size_t copies;
  };
  // With both shard flags set the triple one wins: three copies, not five.
  for (const Case& c : {Case{false, false, false, 0}, Case{true, false, false, 2}, Case{false, true, false, 3},
                        Case{true, true, true, 3}, Case{false, false, true, 0}}) {
    SCOPED_TRACE(testing::Message() << c.doubleShard << c.tripleShard << c.fire);
    ArrowScene fresh;
    Burn& burn = fresh.enemy->gameObject().AddComponent<Burn>();
    fresh.enemy->_burn = burn;
    fresh.arrow->_doubleShard = c.doubleShard;
    fresh.arrow->_tripleShard = c.tripleShard;
    fresh.arrow->_shardDamage = 40.0f;
    fresh.arrow->_fireArrow = c.fire;
    fresh.arrow->_fireDamage = 15.0f;
    fresh.arrow->_fireTime = 2.5f;
    fresh.arrow->OnTriggerEnter(fresh.Volume("Body"));
    const std::vector<Bullet*> copies = fresh.Copies();
    EXPECT_EQ(copies.size(), c.copies);
    // Shop fragments use the same percentage rule: 40 % of 10 gives 4 each.
    for (const Bullet* copy : copies) EXPECT_FLOAT_EQ(copy->_damage, 4.0f);
    EXPECT_EQ(burn._activeBurn, c.fire);
    if (c.fire) {
      EXPECT_FLOAT_EQ(burn._damageBurn, 15.0f);
    }
  }
}

}  // namespace
}  // namespace ck
