#include <gtest/gtest.h>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics_recorder.h"
#include "platform/test_scene.h"

namespace ck {
namespace {

using test::ContactRecorder;
using Journal = std::vector<std::string>;

// Without gravity the body moves only by what the test gives it, so results can be worked out by
// hand.
Rigidbody& FloatingBody(GameObject& object, float mass) {
  Rigidbody& body = object.AddComponent<Rigidbody>();
  body.Mass(mass);
  body.UseGravity(false);
  return body;
}

TEST(RigidbodyTest, ForceAcceleratesByItsMass) {
  TestScene scene;
  GameObject& object = scene.CreateObject("crate");
  Rigidbody& body = FloatingBody(object, 2.0f);
  object.AddComponent<BoxCollider>();
  object.AddComponent<ConstantForce>().Force({10.0f, 0.0f, 0.0f});
  for (int i = 0; i < 50; ++i) scene.Step(0.02_s);  // 1 s

  // A force of 10 on a mass of 2 gives 5 units/s squared, so 5 units/s after one second.
  EXPECT_NEAR(body.Velocity().x, 5.0f, 0.05f);
  EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-6f);
}

TEST(RigidbodyTest, GravityPullsUnlessSwitchedOff) {
  TestScene scene;
  GameObject& falling = scene.CreateObject("falling");
  falling.AddComponent<Rigidbody>();
  GameObject& floating = scene.CreateObject("floating");
  FloatingBody(floating, 1.0f);
  for (int i = 0; i < 50; ++i) scene.Step(0.02_s);

  EXPECT_NEAR(falling.GetComponent<Rigidbody>()->Velocity().y, -9.81f, 0.01f);
  // A fall of one second covers about 0.5 x 9.81 = 4.9 units; the looser bound leaves room for the
  // error of stepping.
  EXPECT_LT(falling.transform().Position().y, -4.5f);
  EXPECT_EQ(floating.transform().Position(), glm::vec3(0.0f));
}

// Sets its body's velocity every step, as a walker does; only a dynamic body obeys.
struct Walker : Behaviour<Walker> {
  // Sets the velocity again in each physics step, so a body that still obeyed would start moving
  // again right after being stopped.
  void FixedUpdate() override { gameObject().GetComponent<Rigidbody>()->Velocity({5.0f, 0.0f, 0.0f}); }
};

TEST(RigidbodyTest, AKinematicBodyStops) {
  TestScene scene;
  GameObject& object = scene.CreateObject("walker");
  Rigidbody& body = FloatingBody(object, 1.0f);
  object.AddComponent<CapsuleCollider>();
  object.AddComponent<Walker>();
  for (int i = 0; i < 10; ++i) scene.Step(0.02_s);
  // Ten steps of 0.02 s at 5 units/s cover 1 unit. This has to hold first, or standing still later
  // would prove nothing.
  ASSERT_NEAR(object.transform().Position().x, 1.0f, 1e-3f);

  body.IsKinematic(true);
  const glm::vec3 stopped = object.transform().Position();
  for (int i = 0; i < 10; ++i) scene.Step(0.02_s);

  // An exact comparison: the body may not drift at all, although the walker goes on setting its
  // velocity.
  EXPECT_EQ(object.transform().Position(), stopped);
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
}

TEST(RigidbodyTest, TimeScaleZeroRunsNoStepAndDeliversNoContact) {
  TestScene scene;
  Journal journal;
  GameObject& zone = scene.CreateObject("zone");
  zone.AddComponent<BoxCollider>().IsTrigger(true);
  GameObject& ball = scene.CreateObject("ball");
  // Starts clear of the zone and is then placed inside it, so the overlap exists before any step
  // has run.
  ball.transform().Position({0.0f, 5.0f, 0.0f});
  ball.AddComponent<Rigidbody>().Velocity({0.0f, -1.0f, 0.0f});
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<ContactRecorder>().journal = &journal;
  ball.transform().Position({0.0f, 0.2f, 0.0f});  // already inside the zone
  scene.TimeScale(0.0f);
  for (int i = 0; i < 30; ++i) scene.Step(0.02_s);

  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(ball.transform().Position(), glm::vec3(0.0f, 0.2f, 0.0f));
  EXPECT_EQ(ball.GetComponent<Rigidbody>()->Velocity(), glm::vec3(0.0f, -1.0f, 0.0f));

  scene.TimeScale(1.0f);
  scene.Step(0.02_s);
  // The contact held back by the stopped clock arrives with the first real step, and once only.
  EXPECT_EQ(journal, Journal{"ball<-zone"});
}

// An arrow-sized body (0.05 x 0.05 x 0.6, flying along its length) moves several times
// its own length per step; the sweep must still find a 0.2-unit volume on its path.
class FastArrowTest : public ::testing::TestWithParam<float> {};

// The position is the arrow's centre; its tip is 0.3 ahead, half of its length.
GameObject& Arrow(Scene& scene, Journal& journal, float x, float speed) {
  GameObject& arrow = scene.CreateObject("arrow");
  arrow.transform().Position({x, 0.0f, 0.0f});
  Rigidbody& body = FloatingBody(arrow, 0.1f);
  body.Velocity({speed, 0.0f, 0.0f});
  arrow.AddComponent<BoxCollider>().Size({0.6f, 0.05f, 0.05f});
  arrow.AddComponent<ContactRecorder>().journal = &journal;
  return arrow;
}

// Also records contacts, so the journal shows both sides of a meeting. The cube reaches 0.1 to
// either side of its centre.
GameObject& Volume(Scene& scene, Journal& journal, const char* name, float x, bool trigger) {
  GameObject& volume = scene.CreateObject(name);
  volume.transform().Position({x, 0.0f, 0.0f});
  volume.AddComponent<BoxCollider>().Size({0.2f, 0.2f, 0.2f});
  volume.GetComponent<BoxCollider>()->IsTrigger(trigger);
  volume.AddComponent<ContactRecorder>().journal = &journal;
  return volume;
}

TEST_P(FastArrowTest, HitsAThinTriggerBetweenTwoSteps) {
  const float speed = GetParam();
  TestScene scene;
  Journal journal;
  Volume(scene, journal, "gate", 0.0f, true);
  // Chosen so that no step ends with the arrow overlapping the gate.
  GameObject& arrow = Arrow(scene, journal, -10.5f, speed);
  // The two overlap only while the arrow's centre is within 0.3 + 0.1 = 0.4 of the gate. At 50
  // units/s steps end at x -0.5 and 0.5, at 100 at -0.5 and 1.5, and at 200 at -2.5 and 1.5, so
  // only a sweep can find the gate.
  for (int i = 0; i < 15; ++i) scene.Step(0.02_s);

  EXPECT_EQ(journal, (Journal{"gate<-arrow", "arrow<-gate"})) << speed << " units/s";
  // A trigger must not slow the arrow: after 15 steps, or 0.3 s, it has to be where free flight
  // takes it, give or take one step.
  EXPECT_NEAR(arrow.transform().Position().x, -10.5f + speed * 0.3f, speed * 0.02f);  // flew on
}

INSTANTIATE_TEST_SUITE_P(Speeds, FastArrowTest, ::testing::Values(50.0f, 100.0f, 200.0f));

TEST(FastArrowTest, PassesTriggersInOrderAndStopsAtASolid) {
  TestScene scene;
  Journal journal;
  Volume(scene, journal, "gate1", 0.0f, true);
  Volume(scene, journal, "gate2", 0.8f, true);
  Volume(scene, journal, "wall", 1.6f, false);
  Volume(scene, journal, "gate3", 2.4f, true);
  // Without the wall the step would cover 4 units, from -2.5 to 1.5, past both gates and with the
  // tip inside the wall. The third gate lies behind the wall and must not be reported.
  GameObject& arrow = Arrow(scene, journal, -2.5f, 200.0f);  // one step takes it to x 1.5
  scene.Step(0.02_s);

  EXPECT_EQ(journal,
            (Journal{"gate1<-arrow", "arrow<-gate1", "gate2<-arrow", "arrow<-gate2", "wall<=arrow", "arrow<=wall"}));
  // The wall's near face is at 1.6 - 0.1 = 1.5 and the tip is 0.3 ahead of the centre, which
  // leaves the centre at 1.2.
  EXPECT_NEAR(arrow.transform().Position().x, 1.2f, 0.01f);  // its tip at the wall's face
  for (int i = 0; i < 10; ++i) scene.Step(0.02_s);
  // Resting against the wall adds no further entries, and the gate behind it stays unreached.
  EXPECT_EQ(journal.size(), 6u);
  EXPECT_LT(arrow.transform().Position().x, 1.3f);
}

// A layer that meets no other does not keep its broadphase leaves up to date each step;
// whatever looks for it later must still find it where it walked to: a ray, and an arrow
// once the layer is let meet arrows.
TEST(LonelyLayerTest, AVolumeThatWalkedWhileNobodyMetItIsFoundWhereItIs) {
  constexpr int kWalkers = 6;
  constexpr int kArrows = 7;
  TestScene scene;
  PhysicsWorld& physics = scene.System<PhysicsWorld>();
  // Switches off contacts of both layers with every layer, themselves included, so that the walker
  // meets nobody while it moves.
  for (int layer : {kWalkers, kArrows}) {
    for (int other = 0; other < LayerMask::kLayerCount; ++other) physics.SetLayerCollision(layer, other, false);
  }
  Journal journal;
  GameObject& walker = Volume(scene, journal, "walker", 0.0f, true);
  walker.Layer(kWalkers);
  walker.AddComponent<Rigidbody>().IsKinematic(true);
  for (int i = 0; i < 50; ++i) {  // to x = 5, a step at a time
    walker.transform().Position({0.1f * static_cast<float>(i + 1), 0.0f, 0.0f});
    scene.Step(0.02_s);
  }
  const auto across = [&physics](float x) {
    // Casts along z, straight across the walker's path, and sees only the walker's layer.
    return physics.Raycast({x, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, 10.0f, LayerMask::Of(kWalkers));
  };
  // The starting place must be empty as well; a leaf left behind there would give a hit on
  // nothing.
  EXPECT_FALSE(across(0.0f));
  ASSERT_TRUE(across(5.0f));
  EXPECT_EQ(across(5.0f)->collider, walker.GetComponent<BoxCollider>());

  // Allowed only now, after the walk, so the walker's stale place has to be brought up to date for
  // contacts too.
  physics.SetLayerTriggerContacts(kArrows, kWalkers, true);
  GameObject& arrow = Arrow(scene, journal, 1.0f, 100.0f);
  arrow.Layer(kArrows);
  // The arrow covers 2 units per step from x = 1, so it gets to the walker at x = 5 within the
  // first steps.
  for (int i = 0; i < 5; ++i) scene.Step(0.02_s);
  EXPECT_EQ(journal, (Journal{"walker<-arrow", "arrow<-walker"}));
}

// A kinematic body that can meet nothing is left out of Bullet's per-step passes; it must
// still report the velocities Bullet works out for one that can, step by step, through a
// pause, a turn, a change of the rules that wakes it and one that lets it rest again.
TEST(RestingBodyTest, AKinematicBodyThatMeetsNothingMovesWithTheSameVelocities) {
  constexpr int kAlone = 6;
  constexpr int kMet = 7;
  constexpr int kOther = 8;
  TestScene scene;
  PhysicsWorld& physics = scene.System<PhysicsWorld>();
  for (int layer : {kAlone, kMet, kOther}) {
    for (int other = 0; other < LayerMask::kLayerCount; ++other) physics.SetLayerCollision(layer, other, false);
  }
  physics.SetLayerSolidContacts(kMet, kOther, true);
  auto walker = [&scene](const char* name, int layer) -> Rigidbody& {
    GameObject& object = scene.CreateObject(name);
    object.Layer(layer);
    object.AddComponent<CapsuleCollider>().Center({0.0f, 0.9f, 0.0f});
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.IsKinematic(true);
    return body;
  };
  Rigidbody& alone = walker("alone", kAlone);
  Rigidbody& met = walker("met", kMet);
  for (int i = 0; i < 40; ++i) {
    if (i == 15) physics.SetLayerSolidContacts(kAlone, kOther, true);   // wakes it
    if (i == 25) physics.SetLayerSolidContacts(kAlone, kOther, false);  // rests again
    const bool pause = i % 7 == 3;
    for (Rigidbody* body : {&alone, &met}) {
      Transform& at = body->transform();
      if (pause) continue;
      at.Position(at.Position() + glm::vec3(0.05f, 0.0f, 0.01f * static_cast<float>(i % 3)));
      at.Rotation(at.Rotation() * glm::angleAxis(0.03f, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    scene.Step(0.02_s);
    SCOPED_TRACE(i);
    ASSERT_EQ(alone.Velocity(), met.Velocity());
    ASSERT_EQ(alone.AngularVelocity(), met.AngularVelocity());
  }
  EXPECT_GT(alone.Velocity().x, 2.0f);
  alone.Enabled(false);  // out of the world: it keeps the velocity it had
  met.Enabled(false);
  EXPECT_EQ(alone.Velocity(), met.Velocity());
}

// The colliders of a body are looked at again only after something below it changed;
// a walking body's hit volume that then moves, turns to another layer or grows with its
// body is found where it is and as it is.
TEST(SettledBodyTest, AChildVolumeThatChangesUnderAWalkingBodyIsSeenAsItIs) {
  TestScene scene;
  PhysicsWorld& physics = scene.System<PhysicsWorld>();
  GameObject& walker = scene.CreateObject("walker");
  walker.AddComponent<Rigidbody>().IsKinematic(true);
  GameObject& head = scene.CreateObject("head", &walker.transform());
  head.transform().LocalPosition({0.0f, 2.0f, 0.0f});
  head.AddComponent<BoxCollider>().IsTrigger(true);
  const auto walk = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      walker.transform().Position(walker.transform().Position() + glm::vec3(0.1f, 0.0f, 0.0f));
      scene.Step(0.02_s);
    }
  };
  const auto hitAt = [&](float y, std::uint32_t mask = LayerMask::kAll) {
    const glm::vec3 origin{walker.transform().Position().x, y, -5.0f};
    const auto hit = physics.Raycast(origin, {0.0f, 0.0f, 1.0f}, 10.0f, mask);
    return hit ? hit->distance : -1.0f;
  };
  walk(10);
  EXPECT_NEAR(hitAt(2.0f), 4.5f, 1e-4f);
  head.transform().LocalPosition({0.0f, 4.0f, 0.0f});
  walk(3);
  EXPECT_EQ(hitAt(2.0f), -1.0f);
  EXPECT_NEAR(hitAt(4.0f), 4.5f, 1e-4f);
  head.Layer(9);
  walk(3);
  EXPECT_EQ(hitAt(4.0f, LayerMask::Of(0)), -1.0f);
  EXPECT_NEAR(hitAt(4.0f, LayerMask::Of(9)), 4.5f, 1e-4f);
  walker.transform().LocalScale(glm::vec3(2.0f));  // the head now 2 wide, 8 up
  walk(3);
  EXPECT_NEAR(hitAt(8.0f), 4.0f, 1e-4f);
}

class RaycastTest : public ::testing::Test {
 protected:
  RaycastTest() {
    // The two boxes stand in line on the x axis and on different layers, so a mask can take out
    // the nearer one.
    near_ = &Box("near", 5.0f, 0);
    far_ = &Box("far", 10.0f, 3);
    scene_.Begin();
  }

  GameObject& Box(const char* name, float x, int layer) {
    GameObject& box = scene_.CreateObject(name);
    box.transform().Position({x, 0.0f, 0.0f});
    box.Layer(layer);
    box.AddComponent<BoxCollider>();
    return box;
  }

  std::optional<RaycastHit> Cast(float maxDistance = std::numeric_limits<float>::infinity(),
                                 std::uint32_t mask = LayerMask::kAll) {
    // The direction has length 2 on purpose: distances and the maximum length are in world units
    // and not in multiples of the direction.
    return scene_.System<PhysicsWorld>().Raycast({0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, maxDistance, mask);
  }

  TestScene scene_;
  GameObject* near_;
  GameObject* far_;
};

TEST_F(RaycastTest, PicksTheNearerBox) {
  const auto hit = Cast();
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near_->GetComponent<BoxCollider>());
  // The unit box at x = 5 begins at 4.5, and its normal points back towards the ray's origin.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

TEST_F(RaycastTest, SkipsAMaskedOutLayer) {
  // Leaves out layer 0, the near box's layer, so the ray passes through it and hits the far one at
  // 10 - 0.5 = 9.5.
  const auto hit = Cast(std::numeric_limits<float>::infinity(), LayerMask::AllBut(0));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, far_->GetComponent<BoxCollider>());
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
}

// The near box begins at 4.5, just past the end of a ray 4 long.
TEST_F(RaycastTest, StopsAtItsLength) { EXPECT_FALSE(Cast(4.0f)); }

TEST_F(RaycastTest, FollowsScaleHidingAndCopies) {
  near_->transform().LocalScale({2.0f, 2.0f, 2.0f});
  scene_.Step(0.02_s);
  // At twice the size the box reaches 1 unit to either side, so its face moves from 4.5 to 4.
  EXPECT_NEAR(Cast()->distance, 4.0f, 1e-3f);

  near_->SetActive(false);
  // Hiding counts at once: no step runs between it and the ray.
  EXPECT_EQ(Cast()->collider, far_->GetComponent<BoxCollider>());

  GameObject& copy = scene_.Instantiate(*near_, {2.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
  copy.SetActive(true);
  // The copy at x = 2 stands before the far box, and the ray finds it without another step.
  EXPECT_EQ(Cast()->collider, copy.GetComponent<BoxCollider>());
}

}  // namespace
}  // namespace ck
