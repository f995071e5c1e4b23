#include "platform/core/transform.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include "platform/base/quaternion.h"
#include "platform/core/scene.h"

namespace ck {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Rows: Euler angles, where forward (+z) and up (+y) end up, and how the angles read back.
struct EulerCase {
  glm::vec3 euler;
  glm::vec3 forward;
  glm::vec3 up;
  glm::vec3 readBack;
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, TurnsZThenXThenYAndReadsBackInRange) {
  const glm::quat rotation = Quaternion::Euler(GetParam().euler);
  ExpectNear(rotation * glm::vec3(0, 0, 1), GetParam().forward);
  ExpectNear(rotation * glm::vec3(0, 1, 0), GetParam().up);
  ExpectNear(Quaternion::ToEuler(rotation), GetParam().readBack, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, EulerTest,
    ::testing::Values(EulerCase{{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 90, 0}},     // yaw turns forward to +x
                      EulerCase{{0, -90, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 270, 0}},  // read back in [0, 360)
                      EulerCase{{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {90, 0, 0}},    // pitch down
                      EulerCase{{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 0, 90}},    // roll keeps forward
                      // z first, then x, then y: the roll is applied in the object's own frame.
                      EulerCase{
                          {30, 90, 45}, {0.866025f, -0.5f, 0}, {0.3535534f, 0.6123724f, 0.7071068f}, {30, 90, 45}}));

TEST(TransformTest, ChildFollowsParentPoseAndKeepsWorldPoseWhenReparented) {
  TestScene scene;
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = scene.CreateObject("child", &parent.transform());
  parent.transform().Position({10, 0, 0});
  parent.transform().EulerAngles({0, 90, 0});
  parent.transform().LocalScale({2, 2, 2});
  child.transform().LocalPosition({0, 0, 1});
  ExpectNear(child.transform().Position(), {12, 0, 0});
  ExpectNear(child.transform().Forward(), {1, 0, 0});

  child.transform().SetParent(nullptr);
  ExpectNear(child.transform().Position(), {12, 0, 0});
  ExpectNear(child.transform().Forward(), {1, 0, 0});
}

TEST(TransformTest, LookRotationAndRotateTowards) {
  const glm::quat look = Quaternion::LookRotation({-1, 0, 0});
  ExpectNear(look * glm::vec3(0, 0, 1), {-1, 0, 0});
  ExpectNear(look * glm::vec3(1, 0, 0), {0, 0, 1});  // right stays level

  const glm::quat start(1, 0, 0, 0);
  const glm::quat target = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(start, Quaternion::RotateTowards(start, target, 30.0f)), 30.0f, 1e-2f);
  EXPECT_NEAR(Quaternion::Angle(target, Quaternion::RotateTowards(start, target, 120.0f)), 0.0f, 1e-2f);
}

TEST(TransformTest, RotateInSelfSpaceTurnsAboutTheObjectsOwnAxes) {
  TestScene scene;
  Transform& node = scene.CreateObject("node").transform();
  node.EulerAngles({0, 90, 0});  // forward is +x, right is -z
  node.Rotate({-90, 0, 0});      // pitch up about its own right axis
  ExpectNear(node.Forward(), {0, 1, 0});
}

// Every change below a node shows in its count (what the physics reads to know that a
// body's colliders need a look); the node's own moves do not.
TEST(TransformTest, ChangesBelowCountWhatMovesUnderANodeButNotTheNodeItself) {
  TestScene scene;
  GameObject& root = scene.CreateObject("root");
  GameObject& child = scene.CreateObject("child", &root.transform());
  GameObject& grandchild = scene.CreateObject("grandchild", &child.transform());
  GameObject& elsewhere = scene.CreateObject("elsewhere");
  const Transform& top = root.transform();
  std::uint32_t seen = top.ChangesBelow();
  const auto changed = [&] {
    const bool differs = top.ChangesBelow() != seen;
    seen = top.ChangesBelow();
    return differs;
  };
  root.transform().Position({1.0f, 0.0f, 0.0f});
  root.transform().Rotate({0.0f, 10.0f, 0.0f});
  EXPECT_FALSE(changed());
  grandchild.transform().LocalPosition({0.0f, 1.0f, 0.0f});
  EXPECT_TRUE(changed());
  child.transform().LocalScale(glm::vec3(2.0f));
  EXPECT_TRUE(changed());
  grandchild.transform().Rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(changed());
  grandchild.Layer(5);
  EXPECT_TRUE(changed());
  root.Layer(3);  // its own layer counts: its colliders are on it too
  EXPECT_TRUE(changed());
  grandchild.transform().SetParent(&elsewhere.transform());
  EXPECT_TRUE(changed());
  elsewhere.transform().SetParent(&child.transform());
  EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace ck
