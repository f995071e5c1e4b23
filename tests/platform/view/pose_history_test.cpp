#include "platform/view/pose_history.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/test_scene.h"

namespace ck {
namespace {

// Moves one unit along x each physics step, as a body does.
struct StepMover : Behaviour<StepMover> {
  void FixedUpdate() override { transform().Translate({1.0f, 0.0f, 0.0f}, Space::World); }
};

// Hides and shows its object again in one step, at another place: a pooled object reused.
struct Reuser : Behaviour<Reuser> {
  bool armed = false;
  void FixedUpdate() override {
    if (!armed) return;
    armed = false;
    gameObject().SetActive(false);
    transform().Position({50.0f, 0.0f, 0.0f});
    gameObject().SetActive(true);
  }
};

float ShownX(PoseHistory& history, const GameObject& object) { return history.Shown(object).position.x; }

TEST(PoseHistoryTest, ShowsTheBlendOfTheLastTwoStepsWhateverTheFramesCarry) {
  TestScene scene;
  GameObject& walker = scene.CreateObject("Walker");
  walker.AddComponent<StepMover>();
  scene.Begin();
  PoseHistory& history = scene.System<PoseHistory>();
  EXPECT_FLOAT_EQ(ShownX(history, walker), 0.0f);

  struct Frame {
    double seconds;
    float stood;  // where the steps have put it
    float shown;
    const char* why;
  };
  const Frame frames[] = {
      {0.02, 1.0f, 0.0f, "one step, fraction 0: the step before"},
      {0.01, 1.0f, 0.5f, "no step, fraction 0.5"},
      {0.009, 1.0f, 0.95f, "no step, nearly a whole step on"},
      {0.021, 3.0f, 2.0f, "two steps in one frame: between the last two only"},
      {0.03, 4.0f, 3.5f, "one step, fraction 0.5"},
      {0.0, 4.0f, 3.5f, "an empty frame changes nothing"},
  };
  for (const Frame& frame : frames) {
    scene.Step(Seconds{frame.seconds});
    EXPECT_NEAR(walker.transform().Position().x, frame.stood, 1e-4) << frame.why;
    EXPECT_NEAR(ShownX(history, walker), frame.shown, 1e-4) << frame.why;
  }
}

TEST(PoseHistoryTest, TurnsHalfwayAndCarriesWhatIsDrawnWithTheObject) {
  TestScene scene;
  GameObject& spinner = scene.CreateObject("Spinner");
  GameObject& arm = scene.CreateObject("Arm", &spinner.transform());
  arm.transform().LocalPosition({0.0f, 0.0f, 1.0f});
  scene.Begin();
  PoseHistory& history = scene.System<PoseHistory>();
  history.Shown(spinner);
  scene.Step(0.02_s);  // a step that leaves it where it is
  spinner.transform().Rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  history.AfterFixedStep();  // as if a step had turned it
  scene.Step(0.01_s);        // half a step on, no step

  EXPECT_NEAR(glm::degrees(glm::angle(history.Shown(spinner).rotation)), 45.0f, 1e-3);
  const glm::vec3 armShown = glm::vec3(history.Offset(spinner) * glm::vec4(arm.transform().Position(), 1.0f));
  EXPECT_NEAR(armShown.x, std::sin(glm::radians(45.0f)), 1e-4);
  EXPECT_NEAR(armShown.z, std::cos(glm::radians(45.0f)), 1e-4);
}

TEST(PoseHistoryTest, TeleportsAreShownWhereTheyLandNeverSmeared) {
  TestScene scene;
  GameObject& walker = scene.CreateObject("Walker");
  walker.AddComponent<StepMover>();
  Reuser& reuser = walker.AddComponent<Reuser>();
  GameObject& shape = scene.CreateTemplate("Arrow");
  scene.Begin();
  PoseHistory& history = scene.System<PoseHistory>();
  history.Shown(walker);
  scene.Step(0.03_s);  // at 1, shown at 0.5
  ASSERT_NEAR(ShownX(history, walker), 0.5f, 1e-4);

  // Put somewhere else between steps (a frame's code): shown there at once...
  walker.transform().Position({-20.0f, 0.0f, 0.0f});
  scene.Step(0.0_s);
  EXPECT_FLOAT_EQ(ShownX(history, walker), -20.0f);
  // ...and the next step blends on from there.
  scene.Step(0.01_s);
  EXPECT_NEAR(ShownX(history, walker), -20.0f, 1e-4);
  scene.Step(0.01_s);
  EXPECT_NEAR(ShownX(history, walker), -19.5f, 1e-4);

  // Hidden and shown again at a new place inside one step.
  reuser.armed = true;
  scene.Step(0.02_s);
  ASSERT_NEAR(walker.transform().Position().x, 50.0f, 1e-4);
  EXPECT_NEAR(ShownX(history, walker), 50.0f, 1e-4) << "no blend from its old place";

  // A new copy is shown where it was made, whatever object had its slot before.
  GameObject& copy = scene.Instantiate(shape, {7.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
  scene.Step(0.01_s);
  EXPECT_FLOAT_EQ(ShownX(history, copy), 7.0f);
}

// A body the physics moves, shown on a 144 Hz display: it goes on every frame by as much
// as its speed makes in that time, though only every third frame has a step.
TEST(PoseHistoryTest, ABodyMovesEvenlyOnEveryFrameOfAFastDisplay) {
  TestScene scene;
  PoseHistory& history = scene.System<PoseHistory>();  // before the physics world: their order must not matter
  GameObject& ball = scene.CreateObject("Ball");
  Rigidbody& body = ball.AddComponent<Rigidbody>();
  body.UseGravity(false);
  ball.AddComponent<SphereCollider>();
  scene.Begin();
  body.Velocity({10.0f, 0.0f, 0.0f});
  const Seconds frame{1.0 / 144.0};
  history.Shown(ball);  // followed from its first drawing on
  scene.Step(0.02_s);
  float last = ShownX(history, ball);
  for (int i = 0; i < 60; ++i) {
    scene.Step(frame);
    const float shown = ShownX(history, ball);
    EXPECT_NEAR(shown - last, 10.0 * frame.value, 1e-3) << "frame " << i;
    last = shown;
  }
}

TEST(PoseHistoryTest, LetsGoOfRemovedObjects) {
  TestScene scene;
  GameObject& walker = scene.CreateObject("Walker");
  scene.Begin();
  PoseHistory& history = scene.System<PoseHistory>();
  history.Shown(walker);
  EXPECT_EQ(history.Followed(), 1u);
  scene.Remove(walker);
  scene.Step(0.02_s);
  EXPECT_EQ(history.Followed(), 0u);
}

}  // namespace
}  // namespace ck
