/*
 * Checks the torque that swings a flying arrow's nose towards its velocity and damps its tumbling.
 * Each test builds an ArrowBody with a start rotation, velocity and spin, runs a few physics
 * steps, and then looks at the forward direction or the angular velocity. Gravity is switched off,
 * so the flight direction isn't bent by a fall while the nose is turning.
 */
#include "crossbow/arrow_torque.h"

#include <gtest/gtest.h>

#include "platform/base/quaternion.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/test_scene.h"

namespace ck {
namespace {

// A free arrow body (no gravity) with the given nose direction, velocity and spin.
struct ArrowBody {
  ArrowBody(glm::quat rotation, glm::vec3 velocity, glm::vec3 spin) {
    scene.System<PhysicsWorld>().Gravity({0, 0, 0});
    GameObject& object = scene.CreateObject("Arrow");
    object.transform().Rotation(rotation);
    body = &object.AddComponent<Rigidbody>();
    body->UseGravity(false);
    object.AddComponent<SphereCollider>().Radius(0.1f);
    ArrowTorque& torque = object.AddComponent<ArrowTorque>();
    torque._rigidbody = *body;
    torque.VelocityMult = 0.002f;  // gentle enough for a small body at 50 steps a second
    torque.AngularVelocityMult = 0.002f;
    // One step runs before the velocity and spin are set, so the counted steps of Run start with
    // exactly the values the test passed in.
    scene.Step(0.02_s);
    body->Velocity(velocity);
    body->AngularVelocity(spin);
  }

  // Each step is 0.02 s, so 20 steps cover 0.4 s of flight.
  void Run(int steps) {
    for (int i = 0; i < steps; ++i) scene.Step(0.02_s);
  }

  TestScene scene;
  Rigidbody* body = nullptr;
};

TEST(ArrowTorqueTest, TurnsTheNoseIntoTheFlight) {
  ArrowBody arrow(glm::quat(1, 0, 0, 0), {20, 0, 20}, {0, 0, 0});  // nose +z, flying at 45 degrees
  // The dot product of two unit vectors is the cosine of the angle between them, here about 0.71
  // for 45 degrees. The test only asks for it to grow, so it doesn't depend on how strong the
  // torque is.
  const float before = glm::dot(arrow.body->transform().Forward(), glm::normalize(glm::vec3(1, 0, 1)));
  arrow.Run(20);
  EXPECT_GT(glm::dot(arrow.body->transform().Forward(), glm::normalize(glm::vec3(1, 0, 1))), before);
}

// In all three cases the nose must stay on +z and the spin must keep its start value. The third
// case shows that the damping leaves a spin about the nose axis alone.
TEST(ArrowTorqueTest, NoTorqueAlongTheNoseOrAtRestAndTheOwnSpinStays) {
  struct Case {
    glm::vec3 velocity, spin;
    const char* why;
  };
  const Case cases[] = {
      {{0, 0, 30}, {0, 0, 0}, "flying along the nose"},
      {{0, 0, 0}, {0, 0, 0}, "at rest"},
      {{0, 0, 30}, {0, 0, 5}, "spinning about its own axis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ArrowBody arrow(glm::quat(1, 0, 0, 0), c.velocity, c.spin);
    arrow.Run(10);
    EXPECT_NEAR(glm::distance(arrow.body->transform().Forward(), glm::vec3(0, 0, 1)), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(arrow.body->AngularVelocity(), c.spin), 0.0f, 1e-3f);
  }
}

TEST(ArrowTorqueTest, DampsTumbling) {
  // The spin is about x, across the nose, which is the part that must be damped, unlike the spin
  // about z in the test above.
  ArrowBody arrow(glm::quat(1, 0, 0, 0), {0, 0, 30}, {3, 0, 0});
  arrow.Run(10);
  EXPECT_LT(glm::length(arrow.body->AngularVelocity()), 3.0f);
}

}  // namespace
}  // namespace ck
