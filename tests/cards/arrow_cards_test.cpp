// What the held cards do to an arrow's hit, and the bonus sphere an arrow opens.
#include <gtest/gtest.h>

#include "battlefield/burn.h"
#include "cards/card.h"
#include "cards_test_scene.h"
#include "crossbow/bullet.h"
#include "platform/physics/sphere_collider.h"

namespace ck {
namespace {

using test::CardsTestScene;

// An enemy of 1000 health with a burn effect, and an arrow of 10 damage with the cards.
struct ArrowHit {
  ArrowHit() {
    Sticman& enemyTemplate = cards.AddEnemyTemplate("A", 1000.0f);
    // Away from the base's volume at the origin, which would take it as an arrival.
    enemy = cards.scene.Instantiate(enemyTemplate.gameObject(), {-20, 0, 0}, {1, 0, 0, 0}).GetComponent<Sticman>();
    burn = &enemy->gameObject().AddComponent<Burn>();
    enemy->_burn = *burn;
    GameObject& fragmentTemplate = cards.scene.CreateTemplate("Fragment");
    fragmentTemplate.AddComponent<Bullet>().fragment = true;
    GameObject& object = cards.scene.CreateObject("Arrow");
    object.transform().Position({-10, 2, 0});
    arrow = &object.AddComponent<Bullet>();
    arrow->_damage = 10.0f;
    arrow->_fragmentsBullet = *fragmentTemplate.GetComponent<Bullet>();
    arrow->cards = cards.arrowCards;
    cards.scene.Step(CardsTestScene::kFrame);
  }
  void HitBody() {
    for (Collider* volume : enemy->gameObject().GetComponentsInChildren<Collider>()) {
      if (volume->gameObject().CompareTag("Body")) arrow->OnTriggerEnter(*volume);
    }
  }
  std::size_t Fragments() const {
    std::size_t count = 0;
    for (Bullet* bullet : cards.scene.FindAll<Bullet>()) count += bullet->fragment ? 1 : 0;
    return count;
  }

  CardsTestScene cards;
  Sticman* enemy = nullptr;
  Burn* burn = nullptr;
  Bullet* arrow = nullptr;
};

TEST(ArrowCards, AHitReadsTheHeldCardsAtTheirCurrentLevel) {
  {
    ArrowHit none;  // one scene at a time: each registers its experience manager
    none.HitBody();
    EXPECT_EQ(none.Fragments(), 0u);
    EXPECT_FALSE(none.burn->_activeBurn);
  }
  ArrowHit held;
  // Taken and raised while the arrow is on its way, as a level-up's pick can be.
  held.cards.Take({CardsType::FragmentsArrows, CardsType::FireArrows, CardsType::IceArrows});
  held.cards.upgrades->UpgradesCard(CardsType::FragmentsArrows);  // level 2: two fragments
  held.HitBody();
  EXPECT_EQ(held.Fragments(), 2u);
  EXPECT_TRUE(held.burn->_activeBurn);
  EXPECT_FLOAT_EQ(held.burn->_damageBurn, 10.0f);
  EXPECT_FLOAT_EQ(held.burn->_timeBurn, 10.0f);
  EXPECT_FLOAT_EQ(held.enemy->SpeedFactor(), 0.9f) << "ice arrows at level 1 slow by 10 %";
  held.cards.Run(10.1_s);
  EXPECT_FLOAT_EQ(held.enemy->SpeedFactor(), 1.0f) << "for 10 s";
}

TEST(ArrowCards, AnyArrowOpensTheBonusSphereAndOtherCollidersDoNot) {
  ArrowHit scene;
  scene.cards.Take({CardsType::FireArrows});
  GameObject& sphere = scene.cards.scene.CreateObject("Sphere");
  Card& card = sphere.AddComponent<Card>();
  card.rewardedCardsMenu = scene.cards.threeCards;
  GameObject& stone = scene.cards.scene.CreateObject("Stone");
  card.OnTriggerEnter(stone.AddComponent<SphereCollider>());
  EXPECT_FALSE(scene.cards.threeCards->gameObject().ActiveSelf());
  GameObject& fragment = scene.cards.scene.Instantiate(scene.arrow->_fragmentsBullet->gameObject());
  GameObject& shaft = scene.cards.scene.CreateObject("Shaft", &fragment.transform());
  card.OnTriggerEnter(shaft.AddComponent<SphereCollider>());  // a collider on a child of the copy
  EXPECT_TRUE(scene.cards.threeCards->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// An armoured enemy stops a share of each arrow; the shield breaker's arrows go through.
TEST(ArrowCards, ShieldBreakerGoesThroughArmour) {
  struct Case {
    float armour;
    bool shieldBreaker;
    float armourBreak;
    float damage;  // of a body hit of 10
  };
  for (const Case& c : {Case{0, false, 100, 10}, Case{40, false, 100, 6}, Case{40, true, 100, 10},
                        Case{40, true, 50, 8}, Case{150, false, 100, 0}}) {
    SCOPED_TRACE(c.armour);
    ArrowHit scene;
    scene.enemy->_armour = c.armour;
    scene.cards.upgrades->shieldBrakerArmourBreak = c.armourBreak;
    scene.cards.StartRun();  // the card's values reach the arrows as a run starts
    if (c.shieldBreaker) scene.cards.Take({CardsType::ShieldBraker});
    scene.HitBody();
    EXPECT_FLOAT_EQ(1000.0f - scene.enemy->_health, c.damage);
  }
}

}  // namespace
}  // namespace ck
