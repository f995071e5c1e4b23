/*
 * Tests the balls that MolniaManager releases and the chain of strikes each Molnia makes.
 * StartSpawn releases one ball at once and another every `time` seconds; a ball flies to the
 * nearest enemy, strikes it for the manager's damage and goes on to the nearest one left, up to
 * `count` strikes. The enemies come from the spawner's list, which AddEnemy fills, so its order
 * settles ties. Results are read from lost health and from the balls in the scene.
 */
#include "attacks/molnia.h"

#include <gtest/gtest.h>

#include "attack_test_scene.h"
#include "attacks/molnia_manager.h"

namespace ck {
namespace {

using test::AttackTestScene;

// A ball manager at the origin, a ball of 20 units a second and 10 damage a strike.
struct BallScene : AttackTestScene {
  BallScene() {
    GameObject& ball = scene.CreateTemplate("Ball");
    ball.AddComponent<Molnia>().speed = 20.0f;
    manager = &scene.CreateObject("BallLightning").AddComponent<MolniaManager>();
    manager->molnia = *ball.GetComponent<Molnia>();
    // The same spawner that AddEnemy adds to, so enemies placed by a test are the ones the balls
    // can choose from.
    manager->spawner = *spawner;
    manager->damage = 10;
    manager->count = 3;
    manager->time = 2.0f;
    scene.Step(kFrame);
  }

  std::vector<Molnia*> Balls() const { return scene.FindAll<Molnia>(); }

  // Frame by frame, the indexes of the enemies in the order they were first struck.
  std::vector<int> StrikeOrder(const std::vector<Sticman*>& enemies, double seconds) {
    std::vector<int> order;
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame.value); ++frame) {
      scene.Step(kFrame);
      for (std::size_t i = 0; i < enemies.size(); ++i) {
        // Any loss from 100 counts as struck, so the enemies must start at full health. Two first
        // struck within one frame are recorded in index order.
        const bool struck = enemies[i]->_health < 100.0f;
        if (struck && std::find(order.begin(), order.end(), static_cast<int>(i)) == order.end()) {
          order.push_back(static_cast<int>(i));
        }
      }
    }
    return order;
  }

  MolniaManager* manager = nullptr;
};

class BallLightningTest : public testing::Test, public BallScene {};

TEST_F(BallLightningTest, ChainGoesToTheNextNearestFromWhereItStruck) {
  struct Case {
    const char* name;
    std::vector<glm::vec3> places;  // in list order
    std::vector<int> order;
  };
  // In "back across its start" the ball strikes at x = -2, from where -6 is 4 away and 5 is 7
  // away, so index 2 precedes 1. Measured from the origin, 5 would have come first. The last case
  // has two enemies for three strikes, and neither is struck twice.
  const Case cases[] = {
      {"in a row", {{-3, 0.1f, 0}, {-6, 0.1f, 0}, {-9, 0.1f, 0}}, {0, 1, 2}},
      {"nearest first, not listed first", {{-9, 0.1f, 0}, {-2, 0.1f, 0}, {-4, 0.1f, 0}}, {1, 2, 0}},
      {"back across its start", {{-2, 0.1f, 0}, {5, 0.1f, 0}, {-6, 0.1f, 0}}, {0, 2, 1}},
      {"equals: the earlier listed", {{-4, 0.1f, 3}, {-4, 0.1f, -3}}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BallScene fresh;
    std::vector<Sticman*> enemies;
    for (glm::vec3 place : c.places) enemies.push_back(&fresh.AddEnemy(place));
    fresh.scene.Step(kFrame);
    fresh.manager->StartSpawn();
    // Stays below the interval of 2 s, so a single ball does all the strikes and each enemy loses
    // exactly 10.
    EXPECT_EQ(fresh.StrikeOrder(enemies, 1.9), c.order);
    for (Sticman* enemy : enemies) EXPECT_FLOAT_EQ(fresh.Lost(*enemy), 10);
  }
}

TEST_F(BallLightningTest, StrikesUsedUpEndTheBallAndTargetsAreThoseOfItsStart) {
  Sticman& near = AddEnemy({-2, 0.1f, 0}, 10);
  Sticman& far = AddEnemy({-5, 0.1f, 0});
  Sticman& farthest = AddEnemy({-12, 0.1f, 0});
  manager->count = 2;
  manager->StartSpawn();
  ASSERT_EQ(Balls().size(), 1u) << "the first ball leaves at once";
  // At 20 units a second the ball has covered at most 0.8 of the 2 units to its first target, so
  // the late enemy appears before any strike.
  Advance(0.04);
  Sticman& late = AddEnemy({-1, 0.1f, 0});  // came after the ball started
  Advance(1.0);
  EXPECT_TRUE(near._deadSticmen);
  EXPECT_FLOAT_EQ(Lost(far), 10);
  // The two strikes went to the nearer enemies, so none is left for this one.
  EXPECT_FLOAT_EQ(Lost(farthest), 0);
  EXPECT_FLOAT_EQ(Lost(late), 0);
  EXPECT_TRUE(Balls().empty()) << "strikes used up: removed once it has its next target";
  EXPECT_EQ(Kills(RunTally::kBallLightning), 1);
}

TEST_F(BallLightningTest, WithoutTargetsItHoversForFiveSeconds) {
  // Keeps a second ball from being released within the 5.1 s played here.
  manager->time = 10.0f;
  Sticman& only = AddEnemy({-2, 0.1f, 0});
  manager->StartSpawn();
  Advance(4.9);
  ASSERT_EQ(Balls().size(), 1u) << "strikes left, nobody left to strike";
  EXPECT_FLOAT_EQ(Lost(only), 10);
  Advance(0.2);
  EXPECT_TRUE(Balls().empty());
}

TEST_F(BallLightningTest, PausedItNeitherMovesNorStrikes) {
  Sticman& enemy = AddEnemy({-1, 0.1f, 0});
  Advance(0.02);
  scene.TimeScale(0.0f);
  manager->StartSpawn();  // e.g. the card taken on the level-up screen
  Advance(2.0);
  EXPECT_FLOAT_EQ(Lost(enemy), 0);
  // The ball was released during the pause, so it exists, but it has not left the manager's
  // position.
  EXPECT_EQ(Balls()[0]->transform().Position(), glm::vec3(0));
  scene.TimeScale(1.0f);
  Advance(0.3);
  EXPECT_FLOAT_EQ(Lost(enemy), 10);
}

TEST_F(BallLightningTest, ARemovedTargetGivesWayToTheNextNearest) {
  Sticman& first = AddEnemy({-6, 0.1f, 0});
  Sticman& second = AddEnemy({-9, 0.1f, 0});
  manager->StartSpawn();
  // The ball has flown about 2 of the 6 units, so its target is removed in mid-flight.
  Advance(0.1);
  ASSERT_EQ(Balls()[0]->bot.Get(), &first);
  scene.Remove(first.gameObject());
  EXPECT_TRUE(spawner->bots.size() == 1 && spawner->bots[0].Get() == &second) << "it left the wave at once";
  // Enough for 16 units of flight, more than the 9 to the second enemy, and still before the next
  // ball at 2 s.
  Advance(0.8);
  EXPECT_FLOAT_EQ(Lost(second), 10);
}

TEST_F(BallLightningTest, StopThenStartReleasesAtOneRate) {
  manager->time = 1.0f;
  manager->StartSpawn();
  manager->StopSpawn();
  manager->StartSpawn();
  EXPECT_EQ(Balls().size(), 2u);
  Advance(1.02);
  // Two from the two starts and one at 1 s; a surviving first timer would have released a fourth.
  EXPECT_EQ(Balls().size(), 3u);
  manager->StopSpawn();
  Advance(1.0);
  EXPECT_EQ(Balls().size(), 3u) << "balls in flight stay, no more are released";
}

}  // namespace
}  // namespace ck
