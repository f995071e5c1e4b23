/*
 * Tests the marker shown over a critical hit, the camera shake, and the choice of depth texture.
 * The marker tests share a scene with a camera, a canvas and a wired CriticalUI; they trigger it
 * through Active and let the scene run to see it rise and hide. The marker and the shake each keep
 * a static instance, which the fixture clears between its tests. The depth test builds a fresh
 * scene for each render path instead.
 */
#include "crossbow/critical_ui.h"

#include <gtest/gtest.h>

#include "battlefield/battle_test_scene.h"
#include "crossbow/camera_depth_render_active.h"
#include "crossbow/camera_shake.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/view/camera.h"

namespace ck {
namespace {

using test::BattleTestScene;

// A camera at the origin looking along +z, and the marker on a canvas.
class CriticalUITest : public testing::Test {
 protected:
  CriticalUITest() {
    camera = &battle.scene.CreateObject("Camera").AddComponent<Camera>();
    GameObject& canvas = battle.scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& marker = battle.scene.CreateObject("Critical", &canvas.transform());
    marker.AddComponent<UiRect>().Size({64, 64});
    critical = &marker.AddComponent<CriticalUI>();
    critical->_image = marker.AddComponent<Image>();
    critical->_image->Enabled(false);
    critical->_rectTransform = *marker.GetComponent<UiRect>();
    critical->mainCamera = *camera;
    battle.scene.Step(BattleTestScene::kFrame);
  }

  // The instances are static and outlast the fixture's scene, so without this the next test would
  // start with an instance from a scene that is gone.
  void TearDown() override {
    CriticalUI::instance = nullptr;
    CameraShake::instance = nullptr;
  }

  Transform& Point(glm::vec3 position) {
    GameObject& point = battle.scene.CreateObject("Hit");
    point.transform().Position(position);
    return point.transform();
  }

  BattleTestScene battle;
  Camera* camera = nullptr;
  CriticalUI* critical = nullptr;
};

TEST_F(CriticalUITest, MarkerShowsOverTheHitRisesAndHides) {
  const glm::vec3 hit{1, 1, 10};
  critical->Active(Point(hit));
  // The camera stands still, so projecting the hit after Active gives the same point the marker
  // was placed at. Only x and y are compared, because the projected z is not a place on the
  // screen.
  const glm::vec3 projected = camera->WorldToScreenPoint(hit);
  EXPECT_TRUE(critical->_image->Enabled());
  EXPECT_NEAR(glm::distance(glm::vec2(critical->transform().Position()), glm::vec2(projected)), 0.0f, 0.01f);
  battle.Run(0.2_s);
  EXPECT_NEAR(critical->transform().Position().y, projected.y + CriticalUI::kRise, 0.01f);
  EXPECT_FALSE(critical->_image->Enabled());
  EXPECT_EQ(CriticalUI::instance, critical);
}

TEST_F(CriticalUITest, AHitBehindTheCameraShowsNothing) {
  // The hit at z -10 lies behind a camera that looks along +z. The marker must neither show nor
  // move, hence the exact comparison with its old position.
  const glm::vec3 before = critical->transform().Position();
  critical->Active(Point({0, 0, -10}));
  EXPECT_FALSE(critical->_image->Enabled());
  EXPECT_EQ(critical->transform().Position(), before);
}

TEST_F(CriticalUITest, ASecondInstanceRemovesItsObject) {
  GameObject& second = battle.scene.CreateObject("Second");
  second.AddComponent<CriticalUI>();
  GameObject& firstShake = battle.scene.CreateObject("Shake1");
  firstShake.AddComponent<CameraShake>();
  GameObject& secondShake = battle.scene.CreateObject("Shake2");
  secondShake.AddComponent<CameraShake>();
  // The references are taken before the step, because that step removes two of the objects. A Ref
  // then tests false, where a plain reference would dangle.
  const Ref<GameObject> secondRef(second), firstShakeRef(firstShake), secondShakeRef(secondShake);
  battle.scene.Step(BattleTestScene::kFrame);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(CriticalUI::instance, critical);
  EXPECT_TRUE(firstShakeRef);
  EXPECT_FALSE(secondShakeRef);
}

TEST_F(CriticalUITest, ShakeStartsFromTheOriginEveryTime) {
  GameObject& node = battle.scene.CreateObject("Shake");
  CameraShake& shake = node.AddComponent<CameraShake>();
  shake.CamerShakeAnimator = BattleTestScene::AddAnimator(node, {"CameraShakeTrigger"});
  battle.scene.Step(BattleTestScene::kFrame);
  for (int i = 0; i < 2; ++i) {
    node.transform().Position({0.3f, -0.2f, 0});
    // Clears the trigger the first pass left set, so the check below proves that this pass's
    // ShakeCamera set it again.
    shake.CamerShakeAnimator->ResetTrigger("CameraShakeTrigger");
    shake.ShakeCamera();
    EXPECT_EQ(node.transform().Position(), glm::vec3(0));
    EXPECT_TRUE(shake.CamerShakeAnimator->IsTriggerSet("CameraShakeTrigger"));
  }
  node.transform().Position({1, 1, 1});
  shake.ResetPosition();
  EXPECT_EQ(node.transform().Position(), glm::vec3(0));
}

TEST(CameraDepthRenderActiveTest, DepthOnlyOnPathsWithoutIt) {
  struct Case {
    RenderPath path;
    DepthTextureMode mode;
  };
  for (const Case& c :
       {Case{RenderPath::Forward, DepthTextureMode::Depth}, Case{RenderPath::VertexLit, DepthTextureMode::Depth},
        Case{RenderPath::Deferred, DepthTextureMode::None}}) {
    BattleTestScene battle;
    GameObject& object = battle.scene.CreateObject("Camera");
    Camera& camera = object.AddComponent<Camera>();
    // The path is set before the component is added, so it is in place whenever the component
    // reads it.
    camera.RenderingPath(c.path);
    object.AddComponent<CameraDepthRenderActive>();  // finds the camera on its object
    battle.scene.Step(BattleTestScene::kFrame);
    EXPECT_EQ(camera.DepthTexture(), c.mode);
  }
}

}  // namespace
}  // namespace ck
