#include "assembly/crossbow_assembly.h"

#include <gtest/gtest.h>

#include <functional>

#include "assembly/battle_scene_builder.h"
#include "assembly/tuning_loader.h"
#include "battlefield/head_shot.h"
#include "battlefield/run_tally.h"
#include "battlefield/sticman.h"
#include "cards/pick_first_card.h"
#include "crossbow/bullet.h"
#include "crossbow/rotate_input.h"
#include "crossbow/scrope.h"
#include "platform/base/log.h"
#include "platform/core/screen.h"
#include "platform/test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle_look.h"
#include "platform/ui/ui_rect.h"
#include "platform/view/camera.h"
#include "save/preference_keys.h"

namespace ck {
namespace {

constexpr Seconds kFrame{1.0 / 60.0};

// The shipped scene, played through the pointer as a person plays it.
class CrossbowAssemblyTest : public testing::Test {
 protected:
  CrossbowAssemblyTest() : tuning_(TuningLoader::Load(TuningLoader::DefaultFolder())) {
    Log::SetStderr(false);
    scene_.Doubles().prefs.WriteInt(PreferenceKey::TutorialActive, 1);  // a returning player: Play starts the wave
    battle_ = BattleSceneBuilder(scene_, tuning_).Build();
    Step(1);
  }
  ~CrossbowAssemblyTest() override { Log::SetStderr(true); }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) scene_.Step(kFrame);
  }
  // The normal view as a window of this size frames it.
  const Camera* ViewOn(glm::vec2 screen) {
    scene_.System<Screen>().Size(screen);
    Step(1);
    return Camera::Main(scene_);
  }
  void Tap(const Button& button) {
    const glm::vec2 at = button.gameObject().GetComponent<UiRect>()->ScreenRect().Center();
    pointers().PointerDown(0, at);
    pointers().PointerUp(0, at);
  }
  PointerInput& pointers() { return scene_.System<PointerInput>(); }
  float Yaw() const { return RotateInput::Normalized(battle_.scrope->transform().LocalEulerAngles().y); }

  TestScene scene_;
  Tuning tuning_;
  BattleScene battle_;
};

// The normal view on a desktop window and on a phone held upright: an enemy where it
// enters a road is tall enough to aim at (the first, ordinary kind about 40 px, the
// slightest kind not much less), both roads' far ends are on the screen, and the keep's
// wall keeps to the bottom quarter; upright, the sky takes at most the top quarter.
TEST_F(CrossbowAssemblyTest, TheNormalViewShowsFarEnemiesLargeEnoughToAim) {
  ASSERT_EQ(Camera::Main(scene_), battle_.scrope->_thirdPersonView.Get());
  const BattlefieldTuning& field = tuning_.battlefield;
  const glm::vec3 wallTop = field.base.position + glm::vec3(-field.base.size.x, field.base.size.y, 0.0f) * 0.5f;
  for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(540, 1170)}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    const Camera* view = ViewOn(screen);
    ASSERT_NE(view, nullptr);
    for (const glm::vec3& spawn : {field.road1.front(), field.road2.front()}) {
      const glm::vec3 feet = view->WorldToScreenPoint(spawn, screen);
      EXPECT_GT(feet.x, 0.0f);
      EXPECT_LT(feet.x, screen.x);
      for (const EnemyTuning& enemy : tuning_.enemies) {
        const glm::vec3 head = view->WorldToScreenPoint(spawn + glm::vec3(0.0f, enemy.height, 0.0f), screen);
        const float tall = head.y - feet.y;
        EXPECT_GE(tall, &enemy == &tuning_.enemies.front() ? 40.0f : 34.0f) << enemy.name;
        EXPECT_LT(head.y, screen.y) << enemy.name;
      }
    }
    EXPECT_LT(view->WorldToScreenPoint(wallTop, screen).y, 0.25f * screen.y);
    if (screen.y > screen.x) {
      EXPECT_GT(view->WorldToScreenPoint({-2000.0f, 0.0f, 0.0f}, screen).y, 0.75f * screen.y) << "too much sky";
    }
  }
}

// Both turrets stand where the normal view shows them whole, on either window shape:
// the corners of their towers' tops and a little above, where the guns turn.
TEST_F(CrossbowAssemblyTest, TheNormalViewShowsBothTurrets) {
  ASSERT_EQ(tuning_.battlefield.turrets.size(), 2u);
  for (const glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(540, 1170)}) {
    const Camera* view = ViewOn(screen);
    ASSERT_NE(view, nullptr);
    for (const TurretPlacementTuning& turret : tuning_.battlefield.turrets) {
      SCOPED_TRACE(turret.kind + " at " + std::to_string(static_cast<int>(screen.x)) + "x" +
                   std::to_string(static_cast<int>(screen.y)));
      for (const glm::vec3 corner : {glm::vec3(-0.3f, 0.0f, -0.3f), glm::vec3(0.3f, 0.0f, 0.3f),
                                     glm::vec3(-0.3f, 0.0f, 0.3f), glm::vec3(0.0f, 0.4f, 0.0f)}) {
        const glm::vec3 at = view->WorldToScreenPoint(turret.position + corner, screen);
        EXPECT_GT(at.z, 0.0f);
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, screen.x);
        EXPECT_GT(at.y, 0.0f);
        EXPECT_LT(at.y, screen.y);
      }
    }
  }
}

TEST_F(CrossbowAssemblyTest, ADragOnTheBattlefieldTurnsAndHoldingFires) {
  Tap(*battle_.playButton);
  Step(2);
  const glm::vec2 start = scene_.System<Screen>().Size() * glm::vec2(0.35f, 0.6f);
  // If another widget lay over this point it would take the drag, and the checks below would fail
  // for the wrong reason.
  ASSERT_EQ(pointers().HitTest(start), &battle_.aimArea->gameObject());
  pointers().PointerDown(0, start);
  // Twenty moves of 12 px, one a frame, add up to 240 px, so the turn builds up over frames as in
  // a real drag.
  for (int i = 1; i <= 20; ++i) {
    pointers().PointerMove(0, start + glm::vec2(12.0f * static_cast<float>(i), 0.0f));
    Step(1);
  }
  EXPECT_GT(Yaw(), 1.0f) << "a drag to the right turns toward +z";
  Step(60);
  EXPECT_FALSE(scene_.FindAll<Bullet>().empty()) << "arrows in flight while the finger is held";
  pointers().PointerUp(0, start);
  Step(60);  // the cycle under way ends
  const int fired = RunTally::Of(scene_).ArrowsFired();
  EXPECT_GT(fired, 0);
  // Two more seconds. The tally is compared rather than the bullets in the scene, because arrows
  // shot earlier may still be flying.
  Step(120);
  EXPECT_EQ(RunTally::Of(scene_).ArrowsFired(), fired) << "released: no more arrows";
}

TEST_F(CrossbowAssemblyTest, TheScopeButtonSwitchesTheMainCameraToTheNarrowScope) {
  Tap(*battle_.playButton);
  Step(2);
  const Camera* normal = Camera::Main(scene_);
  ASSERT_NE(normal, nullptr);
  Tap(*battle_.scopeButton);
  Step(2);
  const Camera* scope = Camera::Main(scene_);
  ASSERT_NE(scope, nullptr);
  EXPECT_NE(scope, normal);
  EXPECT_FLOAT_EQ(scope->FieldOfView(), Scrope::kScopeFieldOfView);
  EXPECT_FLOAT_EQ(battle_.scrope->_rotateInput->rotateSpeed, battle_.sensitivity->Value());
  Tap(*battle_.scopeButton);
  Step(2);
  EXPECT_EQ(Camera::Main(scene_), normal);
  EXPECT_FLOAT_EQ(battle_.scrope->_rotateInput->rotateSpeed,
                  Scrope::kThirdPersonSensitivity * battle_.sensitivity->Value());
}

// The scope and auto fire are the run's: whether it is left from the pause menu or won,
// neither carries on into the next run, the end screen or the menu. Their buttons show
// whether they are on.
TEST_F(CrossbowAssemblyTest, TheScopeAndAutoFireEndWithTheRun) {
  const auto shownOn = [](const Ref<Button>& button) {
    return button->gameObject().GetComponent<ToggleLook>()->ShownOn();
  };
  const auto restart = [this] {
    Tap(*battle_.pauseButton);
    Step(2);
    Tap(*battle_.pauseRestartButton);  // a new run starts at once
    Step(2);
  };
  const auto win = [this] {
    for (int frame = 0; frame < 60 * 60 && !battle_.rewardPanel->ActiveInHierarchy(); ++frame) {
      test::PickFirstCard(battle_);  // the kills level up on the way
      for (Sticman* enemy : scene_.FindAll<Sticman>()) enemy->TakeDamage(1.0e6f);
      Step(1);
    }
    ASSERT_TRUE(battle_.rewardPanel->ActiveInHierarchy());
    EXPECT_FALSE(battle_.scrope->ScopeBool || battle_.scrope->ShotBool) << "not into the end screen";
    Tap(*battle_.continueButton);
    Step(2);
    Tap(*battle_.playButton);
    Step(2);
  };
  Tap(*battle_.playButton);
  Step(2);
  for (const std::function<void()>& endRun : {std::function<void()>(restart), std::function<void()>(win)}) {
    Tap(*battle_.scopeButton);
    Tap(*battle_.autoFireButton);
    Step(2);
    ASSERT_TRUE(battle_.scrope->ScopeBool && battle_.scrope->ShotBool);
    EXPECT_TRUE(shownOn(battle_.scopeButton) && shownOn(battle_.autoFireButton));
    endRun();
    EXPECT_FALSE(battle_.scrope->ScopeBool);
    EXPECT_FALSE(battle_.scrope->ShotBool);
    EXPECT_EQ(Camera::Main(scene_), battle_.scrope->_thirdPersonView.Get());
    EXPECT_FALSE(shownOn(battle_.scopeButton) || shownOn(battle_.autoFireButton));
  }
}

TEST_F(CrossbowAssemblyTest, EveryEnemyTemplateCarriesItsBurnAndHeadArrows) {
  // With an empty list the loop would check nothing and the test would pass.
  ASSERT_FALSE(battle_.enemyTemplates.empty());
  for (const Ref<Sticman>& enemy : battle_.enemyTemplates) {
    EXPECT_NO_THROW(enemy->GetBurn()) << enemy->gameObject().Name();
    ASSERT_TRUE(enemy->_headShot);
  }
}

}  // namespace
}  // namespace ck
