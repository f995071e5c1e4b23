/*
 * Tests the crossbow's controller: switching between the two views, sensitivity, firing, the sight
 * marker and the animator's pace. The fixture wires a Scrope to its cameras, images, slider,
 * animator and arrow template, and steps once before a test starts. Flags such as ScopeBool and
 * SetShot show their effect only after a further step, whereas Shot, SetScope and Reset are
 * checked right after the call. The last test takes the cameras away and checks how the same
 * controller behaves for a turret.
 */
#include "crossbow/scrope.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battlefield/battle_test_scene.h"
#include "battlefield/run_tally.h"
#include "crossbow/bullet.h"
#include "crossbow/critical_ui.h"
#include "crossbow/new_behaviour_script.h"
#include "crossbow/rotate_input.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/quaternion.h"
#include "platform/core/screen.h"
#include "platform/physics/layer_mask.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/view/camera.h"
#include "shop/upgrade_speed.h"

namespace ck {
namespace {

using test::BattleTestScene;

// The crossbow at (0, 3, 0) aiming along -x, with both cameras behind it, the sight
// marker, the scope overlay, a slider at 4 and an arrow template.
class ScropeTest : public testing::Test {
 protected:
  ScropeTest() {
    GameObject& crossbow = battle.scene.CreateObject("Crossbow");
    crossbow.transform().Position({0, 3, 0});
    scrope = &crossbow.AddComponent<Scrope>();
    scrope->_rotateInput = crossbow.AddComponent<RotateInput>();
    auto controller = std::make_shared<AnimatorController>();
    // The tests read firing from the bool and pace from the float, so both parameters must exist
    // under these names.
    controller->AddBool("Shot").AddFloat("Speed").AddState({.name = "Idle"});
    scrope->animator = crossbow.AddComponent<Animator>();
    scrope->animator->Controller(controller);
    scrope->_shotAudio = crossbow.AddComponent<AudioSource>();
    scrope->_shotAudio->Clip("shot");

    scrope->_thirdPersonView = MakeCamera("ThirdPerson", {8, 6, 0});
    scrope->_firstPersonView = MakeCamera("Scope", {0.5f, 3, 0});
    scrope->_sightPicture = battle.scene.CreateObject("Sight").AddComponent<Image>();
    scrope->_aimingImage = battle.scene.CreateObject("ScopeOverlay");
    scrope->slider = battle.scene.CreateObject("Sensitivity").AddComponent<Slider>();
    scrope->slider->MaxValue(10.0f);
    scrope->slider->Value(4.0f);
    scrope->_rayLayerMask = LayerMask::Of(8);

    // The template does not count as an arrow in the scene: after one Shot, the search for bullets
    // finds exactly one. Its damage of 3 lets a test see that the copy carries the template's
    // values.
    GameObject& arrowTemplate = battle.scene.CreateTemplate("Arrow");
    arrowTemplate.AddComponent<Bullet>()._damage = 3.0f;
    scrope->_bullet = *arrowTemplate.GetComponent<Bullet>();
    GameObject& spawn = battle.scene.CreateObject("SpawnPoint", &crossbow.transform());
    // A yaw of -90 turns the forward axis from +z to -x, the way the arrows are to fly.
    spawn.transform().SetPositionAndRotation({-1, 3, 0}, Quaternion::Euler(0, -90, 0));
    scrope->_spawnBulletPoint = spawn.transform();

    criticalUI = &battle.scene.CreateObject("Critical").AddComponent<CriticalUI>();
    battle.scene.Step(BattleTestScene::kFrame);
  }

  // The position has to be set before LookAt, because the direction to the target is worked out
  // from where the camera stands.
  Ref<Camera> MakeCamera(const std::string& name, glm::vec3 position) {
    GameObject& object = battle.scene.CreateObject(name);
    object.transform().Position(position);
    object.transform().LookAt({-30, 0, 0});
    return object.AddComponent<Camera>();
  }

  BattleTestScene battle;
  Scrope* scrope = nullptr;
  CriticalUI* criticalUI = nullptr;
};

// Scope view is the logical or of ScopeBool and the aiming flag. The last case repeats the first
// after both were on, to prove that the view switches back along with the overlay, the sight and
// the critical marker's camera.
TEST_F(ScropeTest, TheScopeShowsWhileEitherControlAsksForIt) {
  struct Case {
    bool scope, aiming, scopeView;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                        Case{true, true, true}, Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "scope " << c.scope << ", aiming " << c.aiming);
    scrope->ScopeBool = c.scope;
    scrope->SetAimingBool(c.aiming);
    battle.scene.Step(BattleTestScene::kFrame);
    EXPECT_EQ(scrope->_firstPersonView->gameObject().ActiveSelf(), c.scopeView);
    EXPECT_EQ(scrope->_thirdPersonView->gameObject().ActiveSelf(), !c.scopeView);
    EXPECT_EQ(scrope->_aimingImage->ActiveSelf(), c.scopeView);
    EXPECT_EQ(scrope->_sightPicture->gameObject().ActiveSelf(), !c.scopeView);
    EXPECT_EQ(criticalUI->mainCamera, c.scopeView ? scrope->_firstPersonView : scrope->_thirdPersonView);
  }
}

TEST_F(ScropeTest, SetScopeNarrowsTheViewAndSetsTheSensitivity) {
  struct Case {
    bool scope;
    float speed;
  };
  for (const Case& c : {Case{true, 4.0f}, Case{false, 10.0f}}) {
    // Put back to 60 before each case, so the 15 below must come from this SetScope call. It is
    // set for either argument; only the rotate speed differs.
    scrope->_firstPersonView->FieldOfView(60.0f);
    scrope->SetScope(c.scope);
    EXPECT_FLOAT_EQ(scrope->_firstPersonView->FieldOfView(), 15.0f);
    EXPECT_FLOAT_EQ(scrope->_rotateInput->rotateSpeed, c.speed);
  }
  // Outside the scope a slider at 4 gave a speed of 10, so half the slider gives 5. Moving the
  // slider is followed by SensivituOn, which brings the new value to the rotate input.
  scrope->slider->Value(2.0f);
  scrope->SensivituOn();
  EXPECT_FLOAT_EQ(scrope->_rotateInput->rotateSpeed, 5.0f);
}

// At the default sensitivity a drag across the whole screen turns the crossbow about as
// far as the view in use shows across, in either view and on either shape of screen;
// twice the sensitivity turns twice as far.
TEST_F(ScropeTest, AFullWidthDragTurnsAboutTheViewsFieldOfView) {
  struct Case {
    glm::vec2 screen;
    bool scope;
    float sensitivity;
  };
  const Case cases[] = {{{1280, 720}, false, 4},
                        {{1280, 720}, true, 4},
                        {{390, 844}, false, 4},
                        {{390, 844}, true, 4},
                        {{1280, 720}, false, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << (c.scope ? " scope" : "") << " at "
                                    << c.sensitivity);
    battle.scene.System<Screen>().Size(c.screen);
    scrope->slider->Value(c.sensitivity);
    scrope->SetScope(c.scope);
    battle.scene.Step(BattleTestScene::kFrame);
    const Camera& view = c.scope ? *scrope->_firstPersonView : *scrope->_thirdPersonView;
    const float high = glm::radians(view.FieldOfViewFor(c.screen));
    // Turns the vertical field of view into the horizontal one through the screen's aspect. For
    // example, 60 degrees high on 1280x720 gives 2 * atan(0.577 * 1.778), about 91.5 degrees
    // across. A full-width drag should turn that far at sensitivity 4 and twice as far at 8.
    const float across = glm::degrees(2.0f * std::atan(std::tan(high / 2.0f) * c.screen.x / c.screen.y));
    EXPECT_NEAR(scrope->_rotateInput->degreesPerPixel * c.screen.x, across * c.sensitivity / 4.0f, 0.01f);
  }
}

TEST_F(ScropeTest, ShootsWhileAnyPointerIsHeldOrShotIsAsked) {
  PointerInput& pointers = battle.scene.System<PointerInput>();
  // Steps a frame before reading the flag, since the controller passes pointer and SetShot state
  // to the animator during its update. Each call therefore advances the scene.
  const auto shooting = [&] {
    battle.scene.Step(BattleTestScene::kFrame);
    return scrope->animator->GetBool("Shot");
  };
  EXPECT_FALSE(shooting());
  pointers.PointerDown(0, {300, 300});
  EXPECT_TRUE(shooting());
  pointers.PointerUp(0, {300, 300});
  EXPECT_FALSE(shooting());
  scrope->SetShot(true);
  EXPECT_TRUE(shooting());
  scrope->SetShot(false);
  EXPECT_FALSE(shooting());
  battle.scene.CreateObject("AutoFire").AddComponent<NewBehaviourScript>().scrope = *scrope;
  // One frame more than the check itself runs, so the result does not depend on whether the script
  // or the controller updates first.
  battle.scene.Step(BattleTestScene::kFrame);
  EXPECT_TRUE(shooting());
}

// No step follows Shot, so the arrow is still exactly at the spawn point when it is measured.
// Sounds are counted as a difference, so earlier plays do not matter.
TEST_F(ScropeTest, ShotSpawnsAnArrowAtTheSpawnPointAndPlaysItsSound) {
  const std::uint64_t playsBefore = battle.scene.System<Audio>().PlayCount();
  scrope->Shot();
  std::vector<Bullet*> arrows = battle.scene.FindAll<Bullet>();
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_NEAR(glm::distance(arrows[0]->transform().Position(), glm::vec3(-1, 3, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(arrows[0]->transform().Forward(), glm::vec3(-1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(arrows[0]->_damage, 3.0f);
  EXPECT_EQ(battle.scene.System<Audio>().PlayCount(), playsBefore + 1);
  EXPECT_EQ(battle.scene.System<Audio>().Played().back().clip, "shot");
  EXPECT_EQ(RunTally::Of(battle.scene).ArrowsFired(), 1);
}

TEST_F(ScropeTest, ResetWritesTheSpeedItemsPacePlusOne) {
  scrope->animator->SetFloat("Speed", 0.25f);
  scrope->Reset();
  EXPECT_FLOAT_EQ(scrope->animator->GetFloat("Speed"), 0.25f) << "no pace set yet: nothing to restore";
  GameObject& quick = battle.scene.CreateObject("QuickSpeed");
  // Kept inactive while its fields are filled in, so that the item does not apply a level before
  // it has its upgrades and its scrope.
  quick.SetActive(false);
  UpgradeSpeed& item = quick.AddComponent<UpgradeSpeed>();
  item._upgrades = {{0, 0.0f}, {10, 0.5f}};
  item.scrope = *scrope;
  quick.SetActive(true);                       // the item applies its level as it is shown
  scrope->animator->SetFloat("Speed", 0.25f);  // the tutorial's demonstration pace
  // The pace was just overwritten with 0.25, so the 1 must come from Reset: the level's value 0
  // plus one. Without the added one the animator would stand still at speed 0.
  scrope->Reset();
  EXPECT_FLOAT_EQ(scrope->animator->GetFloat("Speed"), 1.0f) << "a level value of 0 still fires";
}

TEST_F(ScropeTest, TheSightMarkerFollowsTheRayAndStaysWithoutAHit) {
  scrope->_sightPicture->transform().Position({5, 5, 0});
  battle.scene.Step(BattleTestScene::kFrame);
  EXPECT_EQ(scrope->_sightPicture->transform().Position(), glm::vec3(5, 5, 0)) << "nothing to hit";

  GameObject& wall = battle.scene.CreateObject("Wall");
  // Layer 8 is the one in _rayLayerMask, so the sight ray can hit this wall.
  wall.Layer(8);
  wall.transform().Position({-20, 3, 0});
  wall.AddComponent<BoxCollider>().Size({1, 10, 10});
  battle.scene.Step(BattleTestScene::kFrame);
  // The wall is centred at x -20 and 1 thick, so a ray flying along -x from the spawn point meets
  // its near face at -19.5, at the ray's own height of 3. The marker takes that point's screen x
  // and y, with z at 0.
  const glm::vec3 expected = scrope->_thirdPersonView->WorldToScreenPoint({-19.5f, 3, 0});
  EXPECT_NEAR(glm::distance(scrope->_sightPicture->transform().Position(), glm::vec3(expected.x, expected.y, 0)), 0.0f,
              0.01f);
}

// Switching the object off and on is enough, without a step. Forward is back at +z, the direction
// of an unrotated transform, not at the pose held before.
TEST_F(ScropeTest, EnablingResetsTheRotation) {
  scrope->transform().Rotation(Quaternion::Euler(0, 20, 10));
  scrope->gameObject().SetActive(false);
  scrope->gameObject().SetActive(true);
  EXPECT_NEAR(glm::distance(scrope->transform().Forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace ck

namespace ck {
namespace {

// A turret's controller: no cameras of its own, so it leaves the player's view, the
// critical marker's camera and the player's finger alone.
TEST_F(ScropeTest, WithoutCamerasItSwitchesNoViewAndFiresOnlyWhenAsked) {
  // Kept before the fields are cleared, as the test needs the camera to prove that the critical
  // marker still points to it.
  const Ref<Camera> playerView = scrope->_thirdPersonView;
  scrope->_thirdPersonView = nullptr;
  scrope->_firstPersonView = nullptr;
  criticalUI->mainCamera = playerView;
  // With cameras this flag would open the scope overlay; without them the overlay must stay
  // hidden.
  scrope->ScopeBool = true;
  PointerInput& pointers = battle.scene.System<PointerInput>();
  // The finger stays down for the rest of the test, so the first check shows that it is ignored
  // and the later one that SetShot alone starts the firing.
  pointers.PointerDown(0, {300, 300});
  battle.scene.Step(BattleTestScene::kFrame);
  EXPECT_EQ(criticalUI->mainCamera.Get(), playerView.Get());
  EXPECT_FALSE(scrope->_aimingImage->ActiveSelf());
  EXPECT_FALSE(scrope->animator->GetBool("Shot")) << "the player's finger is not the turret's";
  scrope->SetShot(true);
  battle.scene.Step(BattleTestScene::kFrame);
  EXPECT_TRUE(scrope->animator->GetBool("Shot"));
  // The same call counted one arrow when the cameras were set; without them the run's tally must
  // stay at 0.
  scrope->Shot();
  EXPECT_EQ(RunTally::Of(battle.scene).ArrowsFired(), 0) << "its arrows are not the player's";
}

}  // namespace
}  // namespace ck
