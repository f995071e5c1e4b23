/*
 * Tests the lightning manager, which strikes enemies in volleys at a fixed interval, and the
 * electric effect an enemy may carry. LightningScene puts a strike element with a hidden bolt on
 * the enemy template, so enemies placed later come with one, and sets the manager to one strike of
 * 10 damage a second. The tests start the attack, move time on and compare lost health, visuals
 * and played sounds. Many advances end 0.02 s past a whole second, so that the volley due then has
 * surely happened.
 */
#include "attacks/lightning_bolt_manager.h"

#include <gtest/gtest.h>

#include "attack_test_scene.h"
#include "attacks/lightning_bolt_element.h"
#include "attacks/moln_effect.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"

namespace ck {
namespace {

using test::AttackTestScene;

// Enemies with a strike element, a bolt visual and (for those that ask) an electric effect.
struct LightningScene : AttackTestScene {
  LightningScene() {
    GameObject& element = scene.CreateObject("LightningElement", &enemyTemplate->transform());
    GameObject& bolt = scene.CreateObject("Bolt", &element.transform());
    bolt.SetActive(false);
    LightningBoltElement& strike = element.AddComponent<LightningBoltElement>();
    strike.lightningBolt = bolt;
    strike.sticman = *enemyTemplate;
    enemyTemplate->lightningBoltElement = strike;
    enemyTemplate->lightningBoltAnim = true;

    GameObject& object = scene.CreateObject("Lightning");
    manager = &object.AddComponent<LightningBoltManager>();
    manager->waweSpawner = *spawner;
    manager->audioSource = Sound(object, "lightning");
    manager->count = 1;
    manager->Damage = 10;
    manager->time = 1.0f;
    scene.Step(kFrame);
  }

  // Each call adds a further source to the object, so one object could hold several clips.
  Ref<AudioSource> Sound(GameObject& object, const char* clip) {
    AudioSource& source = object.AddComponent<AudioSource>();
    source.Clip(clip);
    return source;
  }

  // Given to a single placed enemy and not to the template, so a test can have struck enemies with
  // and without the effect. The visual starts hidden.
  void GiveEffect(Sticman& enemy) {
    GameObject& object = scene.CreateObject("Moln", &enemy.transform());
    GameObject& visual = scene.CreateObject("MolnVisual", &object.transform());
    visual.SetActive(false);
    MolnEffect& effect = object.AddComponent<MolnEffect>();
    effect.molnia = visual;
    effect.audioSource = Sound(object, "ball_lightning");
    enemy.molnEffect = effect;
  }

  // Counts by clip name over the audio system's list of played sounds, so the strike and the
  // effect can be told apart.
  int Plays(const char* clip) {
    int plays = 0;
    for (const auto& played : scene.System<Audio>().Played()) plays += played.clip == clip ? 1 : 0;
    return plays;
  }

  LightningBoltManager* manager = nullptr;
};

class LightningTest : public testing::Test, public LightningScene {};

TEST_F(LightningTest, VolleysStrikeTheHeadOfTheListAndPassOnAfterAKill) {
  struct Case {
    const char* name;
    int count;
    std::vector<float> health;
    std::vector<float> lost;  // per enemy after the first volley
  };
  // Strikes do 10 damage each. With health 10 and 100 and three strikes, the first kills the first
  // enemy and the other two land on the second, which loses 20.
  const Case cases[] = {
      {"survivor takes every strike", 3, {100, 100}, {30, 0}},
      {"a kill passes the rest on", 3, {10, 100}, {10, 20}},
      {"no strikes", 0, {100}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene per row, so enemies and a running attack from one row cannot reach the next.
    LightningScene fresh;
    std::vector<Sticman*> enemies;
    for (float health : c.health) enemies.push_back(&fresh.AddEnemy({-10, 0.1f, 0}, health));
    fresh.manager->count = c.count;
    fresh.manager->StartAttack();
    for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_FLOAT_EQ(c.health[i] - enemies[i]->_health, c.lost[i]);
  }
}

TEST_F(LightningTest, IntervalDamageAndTheBoltFlash) {
  Sticman& enemy = AddEnemy({-10, 0.1f, 0});
  LightningBoltElement& element = *enemy.lightningBoltElement;
  manager->StartAttack();
  EXPECT_TRUE(element.lightningBolt->ActiveSelf());
  EXPECT_TRUE(enemy._animator->IsTriggerSet("Ducking"));
  Advance(0.2);
  EXPECT_FALSE(element.lightningBolt->ActiveSelf()) << "hidden 0.2 s after the strike";
  // 0.98 s since the start, just short of the second volley; the 0.04 s below carries it to 1.02
  // s.
  Advance(0.78);
  EXPECT_FLOAT_EQ(Lost(enemy), 10);
  Advance(0.04);
  EXPECT_FLOAT_EQ(Lost(enemy), 20) << "the next volley a second later";
  manager->Damage = 25;  // a level-up counts from the next volley
  Advance(1.0);
  EXPECT_FLOAT_EQ(Lost(enemy), 45);
}

TEST_F(LightningTest, EmptyListLowHeadAndPauseStrikeNothing) {
  manager->StartAttack();  // nobody yet: the volley does nothing, the interval holds
  Sticman& sunk = AddEnemy({-10, -0.6f, 0});
  // At the same x and z as the sunk one but second in the list. It stays unhurt because a volley
  // does not skip a first enemy that is too low.
  Sticman& behind = AddEnemy({-10, 0.1f, 0});
  sunk.transform().Position({-10, -0.6f, 0});
  Advance(1.02);
  EXPECT_FLOAT_EQ(Lost(behind), 0) << "a sunk head blocks the volley";
  sunk.transform().Position({-10, 0.1f, 0});
  scene.TimeScale(0.0f);
  // Three seconds of frames at time scale 0 bring the next volley no closer: after the pause, one
  // more second gives one volley and 10 damage.
  Advance(3.0);
  EXPECT_FLOAT_EQ(Lost(sunk), 0) << "paused";
  scene.TimeScale(1.0f);
  Advance(1.0);
  EXPECT_FLOAT_EQ(Lost(sunk), 10);
}

TEST_F(LightningTest, StrikeSoundGoesWithTheElectricEffect) {
  // Health 10, so the first volley kills it. It has no effect, so that strike is silent, and the
  // next volley goes to the charged enemy.
  Sticman& plain = AddEnemy({-10, 0.1f, 0}, 10);
  manager->StartAttack();
  EXPECT_EQ(Plays("lightning"), 0);
  Sticman& charged = AddEnemy({-10, 0.1f, 0});
  GiveEffect(charged);
  Advance(1.02);
  EXPECT_TRUE(plain._deadSticmen);
  EXPECT_EQ(Plays("lightning"), 1);
  EXPECT_EQ(Plays("ball_lightning"), 1);
  EXPECT_TRUE(charged.molnEffect->active);
  EXPECT_EQ(Kills(RunTally::kLightning), 1);
}

TEST_F(LightningTest, StartAgainOrStopThenStartKeepsOneRoutine) {
  Sticman& enemy = AddEnemy({-10, 0.1f, 0});
  manager->StartAttack();
  Advance(0.5);
  manager->StopAttack();
  manager->StartAttack();
  manager->StartAttack();
  // Three starts, each with a volley of 10. The 0.5 s after the first was too short for another.
  EXPECT_FLOAT_EQ(Lost(enemy), 30) << "each start strikes at once";
  // Two intervals at one volley each take the loss from 30 to 50. A second routine left running
  // would take it to 70.
  Advance(2.02);
  EXPECT_FLOAT_EQ(Lost(enemy), 50) << "then one volley a second, not two or three";
  manager->StopAttack();
  Advance(3.0);
  EXPECT_FLOAT_EQ(Lost(enemy), 50);
  EXPECT_FALSE(manager->attack);
}

TEST(MolnEffectTest, ShowsForItsTimeAndARestartDoesNotLengthenIt) {
  test::AttackTestScene battle;
  GameObject& object = battle.scene.CreateObject("Moln");
  GameObject& visual = battle.scene.CreateObject("Visual", &object.transform());
  MolnEffect& effect = object.AddComponent<MolnEffect>();
  effect.molnia = visual;
  visual.SetActive(false);
  effect.StartEffect();
  battle.Advance(1.5);
  effect.StartEffect();
  battle.scene.TimeScale(0.0f);
  battle.Advance(5.0);
  EXPECT_TRUE(visual.ActiveSelf()) << "paused, it does not age";
  battle.scene.TimeScale(1.0f);
  // 1.5 s before the pause and 0.54 s after it make 2.04 s of running time. Had the second start
  // begun the time anew, the visual would still be showing.
  battle.Advance(0.54);
  EXPECT_FALSE(visual.ActiveSelf());
  EXPECT_FALSE(effect.active);
  EXPECT_FLOAT_EQ(effect.timeTemp, 0.0f);
}

}  // namespace
}  // namespace ck
