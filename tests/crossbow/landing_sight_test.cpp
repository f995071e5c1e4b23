#include "crossbow/landing_sight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "autoplay/autoplayer.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "battlefield/wawe_spawner.h"
#include "crossbow/bullet.h"
#include "crossbow/health_bars.h"
#include "crossbow/hit_numbers.h"
#include "crossbow/hit_zone_caption.h"
#include "crossbow/rotate_input.h"
#include "crossbow/scrope.h"
#include "platform/base/log.h"
#include "platform/base/quaternion.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/rising_text.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

constexpr Seconds kFrame{1.0 / 60.0};

// The shipped scene with one enemy standing on the road, the others gone and the wave's
// spawning stopped, so that nothing but the aim decides where an arrow goes.
class LandingSightTest : public testing::Test {
 protected:
  LandingSightTest() : tuning_(TuningLoader::Load(TuningLoader::DefaultFolder())) {
    Log::SetStderr(false);
    scene_.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    Step(1);
  }
  ~LandingSightTest() override { Log::SetStderr(true); }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) scene_.Step(kFrame);
  }

  Sticman& StandingEnemy() {
    battle_.playButton->Press();
    for (int frame = 0; frame < 600 && battle_.spawner->bots.empty(); ++frame) Step(1);
    battle_.spawner->SetActive(false);
    Sticman& enemy = *battle_.spawner->bots.front();
    for (Sticman* other : scene_.FindAll<Sticman>())
      if (other != &enemy) scene_.Remove(other->gameObject());
    enemy._speedMove = 0.0f;
    enemy._health = 1.0e6f;
    Step(2);
    return enemy;
  }

  // Turns the crossbow toward the volume and finds the pitches at which the landing
  // marker sits on it: the middle one.
  std::optional<float> PitchOnto(const BoxCollider& volume) {
    RotateInput& rotate = *battle_.scrope->_rotateInput;
    const glm::vec3 from = battle_.scrope->_spawnBulletPoint->Position();
    const glm::vec3 centre = volume.transform().TransformPoint(volume.Center());
    const glm::vec3 toward = centre - from;
    const float yaw = glm::degrees(std::atan2(toward.z, -toward.x));
    std::optional<float> low;
    std::optional<float> high;
    for (float pitch = -10.0f; pitch <= 10.0f; pitch += 0.01f) {
      rotate.transform().LocalRotation(Quaternion::Euler(0.0f, yaw, pitch));
      const auto landing = battle_.landingSight->Predict();
      if (!landing || landing->collider != &volume) continue;
      if (!low) low = pitch;
      high = pitch;
    }
    if (!low) return std::nullopt;
    rotate.transform().LocalRotation(Quaternion::Euler(0.0f, yaw, (*low + *high) / 2.0f));
    return (*low + *high) / 2.0f;
  }

  Tuning tuning_;
  TestScene scene_;
  BattleScene battle_;
};

// An arrow fired with the landing marker on an enemy's head hits that head; on its body,
// the body: with the arrow as shipped, and with a weaker and a far stronger pull written on
// the template as the shop's gravity track writes it.
TEST_F(LandingSightTest, AnArrowFiredWithTheMarkerOnAVolumeHitsIt) {
  struct Case {
    const char* zone;
    float gravity;
  };
  const Case cases[] = {{"Head", 0.0f}, {"Body", 0.0f}, {"Head", -0.5f}, {"Head", -12.0f}, {"Body", -12.0f}};
  Sticman& enemy = StandingEnemy();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " pulled by " + std::to_string(c.gravity));
    if (c.gravity != 0.0f) battle_.arrowTemplate->_gravity = c.gravity;
    const BoxCollider& volume = std::string(c.zone) == "Head" ? *enemy._head : *enemy._body;
    ASSERT_TRUE(PitchOnto(volume)) << "no aim puts the marker there";
    const RunTally& tally = RunTally::Of(scene_);
    const int heads = tally.HeadHits();
    const int bodies = tally.BodyHits();
    battle_.scrope->Shot();
    for (int frame = 0; frame < 120 && !scene_.FindAll<Bullet>().empty(); ++frame) Step(1);
    EXPECT_EQ(tally.HeadHits() - heads, std::string(c.zone) == "Head" ? 1 : 0);
    EXPECT_EQ(tally.BodyHits() - bodies, std::string(c.zone) == "Body" ? 1 : 0);
  }
}

// The built-in player's arrows come down where the marker showed as each left the crossbow:
// every one it fired at a standing enemy hit the volume the marker was on, and it hit.
TEST_F(LandingSightTest, TheBuiltInPlayersArrowsLandOnTheMarker) {
  Sticman& enemy = StandingEnemy();
  Autoplayer player(scene_, battle_, 0.0f, 5);
  const RunTally& tally = RunTally::Of(scene_);
  const int headsBefore = tally.HeadHits();
  const int bodiesBefore = tally.BodyHits();
  int heads = 0;
  int bodies = 0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    const int fired = tally.ArrowsFired();
    player.Act();
    Step(1);
    if (tally.ArrowsFired() == fired) continue;
    const auto landing = battle_.landingSight->Predict();
    ASSERT_TRUE(landing) << "frame " << frame;
    heads += landing->collider == enemy._head.Get() ? 1 : 0;
    bodies += landing->collider == enemy._body.Get() ? 1 : 0;
  }
  scene_.System<PointerInput>().PointerUp(Autoplayer::kFinger, {0.0f, 0.0f});  // it stops firing
  for (int frame = 0; frame < 120 && !scene_.FindAll<Bullet>().empty(); ++frame) Step(1);
  EXPECT_GT(heads + bodies, 3);
  EXPECT_EQ(tally.HeadHits() - headsBefore, heads);
  EXPECT_EQ(tally.BodyHits() - bodiesBefore, bodies);
}

// A hit of the player's shows its damage and zone where it struck and a bar over the hurt
// enemy; a turret's arrow into the same head shows neither.
TEST_F(LandingSightTest, OnlyThePlayersHitsShowTheirNumberAndZone) {
  Sticman& enemy = StandingEnemy();
  const auto playing = [](const std::vector<Ref<RisingText>>& texts) {
    return std::count_if(texts.begin(), texts.end(), [](const Ref<RisingText>& t) { return t && t->Playing(); });
  };
  const RisingText& caption = *battle_.hitZoneCaption->text;
  ASSERT_TRUE(PitchOnto(*enemy._head));
  for (const char* weapon : {RunTally::kTurret, static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(weapon ? weapon : "the player's");
    const Transform& spawn = *battle_.scrope->_spawnBulletPoint;
    GameObject& arrow = scene_.Instantiate(battle_.arrowTemplate->gameObject(), spawn.Position(), spawn.Rotation());
    arrow.GetComponent<Bullet>()->weapon = weapon;
    const int heads = RunTally::Of(scene_).HeadHits();
    for (int frame = 0; frame < 120 && RunTally::Of(scene_).HeadHits() == heads; ++frame) Step(1);
    ASSERT_EQ(RunTally::Of(scene_).HeadHits(), heads + 1) << "the arrow hit the head";
    EXPECT_EQ(playing(battle_.hitNumbers->numbers), weapon ? 0 : 1);
    EXPECT_EQ(caption.Playing(), !weapon);
  }
  const Label& number = *battle_.hitNumbers->numbers.front()->label;
  EXPECT_EQ(number.Text(), HitNumbers::Text(2.0f * battle_.arrowTemplate->_damage));
  EXPECT_EQ(caption.label->Text(), HitZoneCaption::kHead);
  const auto bars = std::count_if(battle_.healthBars->bars.begin(), battle_.healthBars->bars.end(),
                                  [](const HealthBars::Bar& bar) { return bar.root->ActiveSelf(); });
  EXPECT_EQ(bars, 1) << "one bar, over the hurt enemy";
}

// The marker is the run's: on the menu it is not shown, during a run it is, on the ground
// where the arrow would come down.
TEST_F(LandingSightTest, TheMarkerShowsDuringARunOnly) {
  const Image& marker = *battle_.landingSight->marker;
  Step(2);
  EXPECT_FALSE(marker.gameObject().ActiveInHierarchy());
  battle_.playButton->Press();
  Step(2);
  EXPECT_TRUE(marker.gameObject().ActiveInHierarchy());
  const auto landing = battle_.landingSight->Predict();
  ASSERT_TRUE(landing);
  EXPECT_NEAR(landing->point.y, 0.0f, 0.2f) << "on the ground";
  EXPECT_GT(landing->flight.value, 0.1);
}

}  // namespace
}  // namespace ck
