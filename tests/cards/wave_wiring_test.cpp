// How the cards meet the wave: kills pay experience, odd groups bring bonus spheres.
#include <gtest/gtest.h>

#include "cards/card.h"
#include "cards/spawn_sphere_bonus.h"
#include "cards_test_scene.h"

namespace ck {
namespace {

using test::CardsTestScene;

class WaveWiring : public testing::Test {
 protected:
  WaveWiring() {
    // The template has 10 health, so the 100 damage dealt below kills at once.
    enemy = &cards.AddEnemyTemplate("A", 10.0f);
    enemy->_experience = 60.0f;
  }

  // Call this after the fixture is built and before StartWawe: it links both the rewarded menu and
  // the experience to the new spawner.
  WaweSpawner& Spawner(std::vector<Wawe> groups) {
    WaweSpawner& spawner = cards.AddSpawner({WaweMain{std::move(groups)}});
    cards.AddRewardedMenu(&spawner);
    cards.experience->_waweSpawner = spawner;
    return spawner;
  }

  CardsTestScene cards;
  Sticman* enemy = nullptr;
};

TEST_F(WaveWiring, KillsPayExperienceAndTheWinningKillOpensNoMenu) {
  WaweSpawner& spawner = Spawner({Wawe{{Bots{enemy, 2}}, 0.1f}});
  spawner.StartWawe();
  // Long enough for both enemies to appear; the assertion on their number guards the indexing
  // below.
  cards.Run(0.6_s);
  std::vector<Sticman*> enemies = cards.Enemies();
  ASSERT_EQ(enemies.size(), 2u);
  enemies[0]->TakeDamage(100.0f);
  EXPECT_FLOAT_EQ(cards.experience->_experience, 60.0f);
  enemies[1]->TakeDamage(100.0f);  // wins the wave with a full bar
  EXPECT_FALSE(spawner.Active);
  // Two kills at 60 each make 120. The sum stays in the bar and is not turned into a level, so no
  // card menu covers the won wave.
  EXPECT_FLOAT_EQ(cards.experience->_experience, 120.0f) << "the experience is granted";
  EXPECT_EQ(cards.experience->_numLevls, 0);
  EXPECT_FALSE(cards.MenuShown());
}

TEST_F(WaveWiring, OddGroupsBringASphereOnceThreeCardsAreHeld) {
  GameObject& sphere = cards.scene.CreateTemplate("BonusSphere");
  sphere.AddComponent<Card>();
  SpawnSphereBonus& spheres = cards.scene.CreateObject("Spheres").AddComponent<SpawnSphereBonus>();
  spheres.Sphere = sphere.GetComponent<Card>();
  spheres.point1 = cards.AddPoint("P1", {-30, 0, -2});
  spheres.point2 = cards.AddPoint("P2", {-30, 1, 2});
  spheres.cardManager = cards.manager;
  // The spheres are reached only through the battle event, so this also tests that the spawner
  // raises it for its groups.
  cards.events.sphereGroup[BattleEvents::SphereGroup::BonusSpheres].Add(Ref<SpawnSphereBonus>(spheres),
                                                                        &SpawnSphereBonus::SphereGroup);
  // Of four equal groups only the first and third are odd, so two spheres are expected.
  WaweSpawner& spawner = Spawner(std::vector<Wawe>(4, Wawe{{Bots{enemy, 1}}, 0.1f}));

  // Two cards are one short of the three needed.
  cards.Take({CardsType::FireArrows, CardsType::Mine});
  spawner.StartWawe();
  cards.Run(1.0_s);
  EXPECT_TRUE(cards.scene.FindAll<Card>().empty()) << "two cards held";

  cards.manager->SetCard(CardsType::CriticalDamage);
  spawner.StartWawe();
  cards.Run(1.0_s);
  // None existed before the second start, so both spheres come from it.
  EXPECT_EQ(cards.scene.FindAll<Card>().size(), 2u) << "groups 1 and 3";
}

}  // namespace
}  // namespace ck
