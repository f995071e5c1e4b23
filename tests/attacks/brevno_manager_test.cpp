/*
 * Tests how BrevnoManager sends logs and what each Brevno does on its way. ActiveSpawn sends one
 * log at once and another every `time` seconds until StopSpawn. The scene supplies the template,
 * start points and settings; tests then either advance the clock and look at the logs in the
 * scene, or call OnTriggerEnter directly to make a hit without waiting for contact.
 */
#include "attacks/brevno_manager.h"

#include <gtest/gtest.h>

#include "attack_test_scene.h"
#include "attacks/brevno.h"
#include "platform/base/log.h"

namespace ck {
namespace {

using test::AttackTestScene;

// Three start points at x = 10, a log template whose visible child is 4 long in z.
struct LogScene : AttackTestScene {
  LogScene() {
    GameObject& log = scene.CreateTemplate("Log");
    log.AddComponent<Brevno>();
    // Parented to the template, so a log made from it has its model as child 0, which the
    // thickness test reads.
    GameObject& model = scene.CreateObject("LogModel", &log.transform());
    model.transform().LocalScale({1, 1, 4});
    manager = &scene.CreateObject("Logs").AddComponent<BrevnoManager>();
    manager->brevno = *log.GetComponent<Brevno>();
    manager->spawn1 = AddPoint("Start1", {10, 3, -4});
    manager->spawn2 = AddPoint("Start2", {10, 3, 0});
    manager->spawn3 = AddPoint("Start3", {10, 3, 4});
    manager->scales = {1.0f, 1.2f, 1.4f, 1.6f, 2.0f};
    manager->damage = 15;
    manager->time = 3.0f;
    scene.Step(kFrame);
  }

  // The tests expect exactly one right after the first send, so the template must not be among the
  // results.
  std::vector<Brevno*> Logs() const { return scene.FindAll<Brevno>(); }

  BrevnoManager* manager = nullptr;
};

class LogTest : public testing::Test, public LogScene {};

TEST_F(LogTest, ThicknessFollowsTheCardLevel) {
  struct Case {
    int level;
    float scale;
    bool logged;
  };
  // The level is an index into the five scales: 3 gives 1.6 and 4 gives the last, 2.0. Level 7 is
  // past the end, falls back to 2.0 and is logged.
  for (const Case& c : {Case{0, 1.0f, false}, Case{3, 1.6f, false}, Case{4, 2.0f, false}, Case{7, 2.0f, true}}) {
    SCOPED_TRACE(c.level);
    // A new scene for each case, so the only log present was made at this case's level.
    LogScene fresh;
    Log::Capture log;
    fresh.manager->level = c.level;  // as the cards write it
    fresh.manager->ActiveSpawn();
    ASSERT_EQ(fresh.Logs().size(), 1u) << "the first log leaves at once";
    const Transform& model = fresh.Logs()[0]->transform().Child(0);
    // Only x and y take the scale; z keeps the model's length of 4.
    EXPECT_EQ(model.LocalScale(), glm::vec3(c.scale, c.scale, 4));
    EXPECT_EQ(fresh.Logs()[0]->damage, 15);
    EXPECT_EQ(log.Contains("outside the 5 log thicknesses"), c.logged);
  }
}

TEST_F(LogTest, SettlesRollsAlongXAndIsGoneElevenSecondsAfterRolling) {
  // Keeps a second log from being sent during the 11.88 seconds played here, which would upset the
  // counts below.
  manager->time = 100.0f;
  manager->ActiveSpawn();
  Brevno& log = *Logs()[0];
  // Read from the log, since the three start points differ in z and the test does not assume which
  // one was used.
  const float z = log.transform().Position().z;
  Advance(0.78);
  EXPECT_FLOAT_EQ(log.transform().Position().y, 0.5f);
  EXPECT_FLOAT_EQ(log.transform().Position().x, 10.0f);
  Advance(5.0);
  EXPECT_LT(log.transform().Position().x, 0.0f);
  EXPECT_FLOAT_EQ(log.transform().Position().z, z) << "it keeps its lane";
  // The log is still there after 11.68 s in all and gone at 11.88 s, which brackets 11 s of
  // rolling after the settling.
  Advance(5.9);
  EXPECT_EQ(Logs().size(), 1u);
  Advance(0.2);
  EXPECT_TRUE(Logs().empty());
}

TEST_F(LogTest, EveryEnemyVolumeItTouchesIsAHit) {
  manager->ActiveSpawn();
  Brevno& log = *Logs()[0];
  Sticman& enemy = AddEnemy({0, 0.1f, 0}, 30);
  log.OnTriggerEnter(Volume(enemy, "Head"));
  log.OnTriggerEnter(Volume(enemy, "Body"));
  // Head and body each take the damage of 15, which uses up the health of 30 exactly and counts as
  // one kill.
  EXPECT_FLOAT_EQ(Lost(enemy, 30), 30);
  EXPECT_TRUE(enemy._deadSticmen);
  EXPECT_EQ(Kills(RunTally::kLog), 1);
  Sticman& other = AddEnemy({0, 0.1f, 0});
  log.OnTriggerEnter(*other.gameObject().GetComponent<BoxCollider>());
  EXPECT_FLOAT_EQ(Lost(other), 0) << "the enemy's own root collider is not a hit";
  EXPECT_FALSE(log.gameObject().Removed()) << "hits do not use it up";
}

TEST_F(LogTest, StopThenStartSendsAtOneRate) {
  manager->ActiveSpawn();
  manager->StopSpawn();
  manager->ActiveSpawn();
  Advance(3.02);
  // Two from the two starts and one at 3 s. Had the first start's timer survived the stop, there
  // would be four.
  EXPECT_EQ(Logs().size(), 3u);
  manager->StopSpawn();
  Advance(3.0);
  EXPECT_EQ(Logs().size(), 3u);
}

}  // namespace
}  // namespace ck
