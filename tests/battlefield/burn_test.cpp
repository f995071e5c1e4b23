/*
 * Sets an enemy on fire and steps the scene frame by frame, reading the damage, flames, sound and
 * kill credit that follow. Burn and enemy sit on one object and share its health: Active sets
 * damage and duration, and the frames after it do the ticking. Two further tests use a bare scene
 * for an enemy without a burn and for the arrows that head hits reveal.
 */
#include "battlefield/burn.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle_test_scene.h"
#include "battlefield/head_shot.h"
#include "battlefield/run_tally.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/view/particle_effect.h"

namespace ck {
namespace {

using test::BattleTestScene;

// One enemy with its flames, started and ready to burn.
class BurnTest : public testing::Test {
 protected:
  BurnTest() {
    GameObject& object = battle.scene.CreateObject("Enemy");
    enemy = &object.AddComponent<Sticman>();
    enemy->_health = 1000.0f;
    GameObject& flames = battle.scene.CreateObject("Flames", &object.transform());
    flames.SetActive(false);
    burn = &object.AddComponent<Burn>();
    burn->_particleBurn = flames.AddComponent<ParticleEffect>();
    enemy->_burn = *burn;
    // The flames start hidden, so a test that sees them active knows that the burn switched them
    // on. This frame starts the components before any test calls Active.
    battle.scene.Step(0.02_s);
  }

  BattleTestScene battle;
  Sticman* enemy = nullptr;
  Burn* burn = nullptr;
};

TEST_F(BurnTest, CatchingFireSoundsOncePerBurn) {
  enemy->_audio = enemy->gameObject().AddComponent<AudioSource>();
  battle.scene.Step(0.02_s);
  const Audio& audio = battle.scene.System<Audio>();
  burn->Active(3.0f, 0.5f);
  burn->Active(6.0f, 0.5f);  // fanned while burning
  EXPECT_EQ(audio.PlayCount(), 1u);
  battle.Run(1.0_s);  // burnt out
  burn->Active(3.0f, 0.5f);
  ASSERT_EQ(audio.PlayCount(), 2u);
  EXPECT_EQ(audio.Played().back().clip, "burn");
}

TEST_F(BurnTest, TicksAThirdOfTheDamageAtTheIntervalUntilTheTimeIsUp) {
  struct Case {
    float damage, interval, duration;
    int ticks;  // at 50 frames a second
  };
  // Ticks of 10 fall at about 1, 2 and 3 s in the first case, and at 0.5 and 1 s in the second.
  // With an interval of 0 each frame ticks: the sixth frame reaches 0.12 s, the first past 0.11,
  // so 6 ticks of 3 make 18.
  for (const Case& c : {Case{30, 1, 3.5f, 3}, Case{30, 0.5f, 1.25f, 2}, Case{9, 0, 0.11f, 6}}) {
    SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", duration " << c.duration);
    enemy->_health = 1000.0f;
    burn->_frequencyBurn = c.interval;
    // One burn serves all the cases, so interval time left over from the last case has to be
    // cleared or it could bring the first tick early.
    burn->_timeEndFrequencyBurn = 0.0f;
    burn->Active(c.damage, c.duration);
    battle.Run(Seconds{c.duration + 0.5});
    EXPECT_FLOAT_EQ(1000.0f - enemy->_health, static_cast<float>(c.ticks) * c.damage / 3.0f);
    EXPECT_FALSE(burn->_activeBurn);
    EXPECT_FALSE(burn->_particleBurn->IsPlaying());
  }
}

TEST_F(BurnTest, FlamesPlayWhileBurning) {
  burn->Active(30, 3);
  battle.Run(0.1_s);
  EXPECT_TRUE(burn->_particleBurn->gameObject().ActiveSelf());
  EXPECT_TRUE(burn->_particleBurn->IsPlaying());
}

TEST_F(BurnTest, StandsStillWhileTheGameIsPaused) {
  burn->_frequencyBurn = 0.0f;  // a tick every frame that counts time
  burn->Active(30, 3);
  battle.scene.TimeScale(0.0f);
  battle.Run(1.0_s);
  EXPECT_FLOAT_EQ(enemy->_health, 1000.0f);
  // This field counts the burn time that has passed, so a paused game must leave it at zero.
  EXPECT_FLOAT_EQ(burn->_timeEndBurn, 0.0f);
  battle.scene.TimeScale(1.0f);
  battle.Run(0.1_s);
  EXPECT_LT(enemy->_health, 1000.0f);
}

TEST_F(BurnTest, ASecondHitReplacesDamageAndDurationWithoutRestarting) {
  burn->Active(30, 3);
  battle.Run(1.5_s);
  burn->Active(60, 2.5f);
  // The time already burnt is kept at about 1.5 s, so the new duration of 2.5 s leaves only about
  // one more second of fire.
  EXPECT_GT(burn->_timeEndBurn, 1.4f);
  battle.Run(1.5_s);
  EXPECT_FALSE(burn->_activeBurn);
  // A tick of 10 at about 1 s, then one of 20 at about 2 s, and the end at 2.5 s.
  EXPECT_FLOAT_EQ(1000.0f - enemy->_health, 30.0f);
}

// Each tick takes 10, so the 15 health outlasts the first tick and the second one kills.
TEST_F(BurnTest, ABurnKillIsCreditedToTheBurn) {
  enemy->_health = 15.0f;
  burn->Active(30, 3);
  battle.Run(3.5_s);
  EXPECT_TRUE(enemy->_deadSticmen);
  EXPECT_EQ(RunTally::Of(battle.scene).Kills(RunTally::kBurn), 1);
}

TEST(SticmanEffectsTest, AnEnemyWithoutBurnFailsWithTheOneError) {
  BattleTestScene battle;
  Sticman& enemy = battle.scene.CreateObject("Enemy").AddComponent<Sticman>();
  try {
    enemy.GetBurn();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Burn = null");
  }
}

TEST(SticmanEffectsTest, HeadHitsShowEachHeadArrowOnceThenNothing) {
  BattleTestScene battle;
  GameObject& object = battle.scene.CreateObject("Enemy");
  Sticman& enemy = object.AddComponent<Sticman>();
  enemy._health = 100.0f;
  HeadShot& head = object.AddComponent<HeadShot>();
  enemy._headShot = head;
  // The enemy's own list loses each arrow as it is shown, so the test keeps separate pointers to
  // check them afterwards.
  std::vector<GameObject*> models;
  for (int i = 0; i < 3; ++i) {
    GameObject& model = battle.scene.CreateObject("HeadArrow", &object.transform());
    model.SetActive(false);
    head.arrowsHead.emplace_back(model);
    models.push_back(&model);
  }
  battle.scene.Step(0.02_s);
  // Three arrows meet four hits: the last finds the list empty, shows nothing and still takes its
  // 1 health.
  for (int hit = 1; hit <= 4; ++hit) enemy.TakeDamageHead(1.0f);
  for (GameObject* model : models) EXPECT_TRUE(model->ActiveSelf());
  EXPECT_TRUE(head.arrowsHead.empty());
  EXPECT_FLOAT_EQ(enemy._health, 96.0f);
}

}  // namespace
}  // namespace ck
