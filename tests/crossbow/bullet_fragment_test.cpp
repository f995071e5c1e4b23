/*
 * Checks how a fragment turns its percentage of the main arrow's damage into a hit, and when it
 * survives that hit. FragmentScene sets up an enemy, a main arrow and a fragment, and the tests
 * hand the enemy's hit volumes straight to OnTriggerEnter instead of flying the fragment there.
 * The results are read from the enemy's health, the fragment's removal and the run tally.
 */
#include "crossbow/bullet_fragment.h"

#include <gtest/gtest.h>

#include "battlefield/battle_test_scene.h"
#include "battlefield/run_tally.h"
#include "crossbow/bullet.h"

namespace ck {
namespace {

using test::BattleTestScene;

// A fragment worth 25 % of a main arrow of 20 damage, and an enemy of 100 health.
struct FragmentScene {
  FragmentScene() {
    Sticman& enemyTemplate = battle.AddEnemyTemplate("A", 100.0f);
    enemy = battle.scene.Instantiate(enemyTemplate.gameObject()).GetComponent<Sticman>();
    GameObject& mainTemplate = battle.scene.CreateTemplate("Arrow");
    Bullet& main = mainTemplate.AddComponent<Bullet>();
    main._damage = 20.0f;
    fragment = &battle.scene.CreateObject("Fragment").AddComponent<BulletFragment>();
    fragment->bulletMain = main;
    fragment->_damage = 25.0f;
    battle.scene.Step(BattleTestScene::kFrame);
  }

  // Returns the first collider with the tag on the enemy or its children. A missing tag throws, so
  // the test fails there instead of going on without a volume.
  Collider& Volume(const char* tag) const {
    for (Collider* volume : enemy->gameObject().GetComponentsInChildren<Collider>()) {
      if (volume->gameObject().CompareTag(tag)) return *volume;
    }
    throw std::logic_error(tag);
  }

  BattleTestScene battle;
  Sticman* enemy = nullptr;
  BulletFragment* fragment = nullptr;
};

TEST(BulletFragmentTest, DealsItsShareOfTheMainArrowByZone) {
  struct Case {
    const char* tag;
    float damage;
  };
  // 25 % of 20 is 5 for the body, and the head doubles it to 10. Each case needs a new scene,
  // because the hit removes the fragment.
  for (const Case& c : {Case{"Body", 5.0f}, Case{"Head", 10.0f}}) {
    SCOPED_TRACE(c.tag);
    FragmentScene s;
    s.fragment->OnTriggerEnter(s.Volume(c.tag));
    EXPECT_FLOAT_EQ(100.0f - s.enemy->_health, c.damage);
    EXPECT_TRUE(s.fragment->gameObject().Removed());
  }
}

TEST(BulletFragmentTest, PassesThroughToTheSameEnemysHeadWithTheMainDamageOfTheMoment) {
  FragmentScene s;
  // 101 makes the pass certain, so the second hit doesn't depend on a random draw. The first
  // letter of this field's name is a Cyrillic С; a Latin C would not match it.
  s.fragment->СhanceThrough = 101.0f;
  s.fragment->OnTriggerEnter(s.Volume("Body"));
  EXPECT_FALSE(s.fragment->gameObject().Removed());
  s.fragment->bulletMain->_damage = 40.0f;  // a shop purchase in between
  s.fragment->OnTriggerEnter(s.Volume("Head"));
  // The body hit counted 25 % of 20 = 5, and the head hit counted 25 % of the new 40, doubled, =
  // 20. The main damage is therefore read at each hit and not stored when the fragment is made.
  EXPECT_FLOAT_EQ(100.0f - s.enemy->_health, 5.0f + 20.0f);
  EXPECT_EQ(RunTally::Of(s.battle.scene).BodyHits(), 1);
  EXPECT_EQ(RunTally::Of(s.battle.scene).HeadHits(), 1);
}

TEST(BulletFragmentTest, NeverPassesAtAChanceOfOneOrLess) {
  // 1 is the edge value: it still doesn't let the fragment through.
  for (float chance : {1.0f, 0.0f}) {
    FragmentScene s;
    s.fragment->СhanceThrough = chance;
    s.fragment->OnTriggerEnter(s.Volume("Body"));
    EXPECT_TRUE(s.fragment->gameObject().Removed()) << chance;
  }
}

}  // namespace
}  // namespace ck
