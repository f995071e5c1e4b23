/*
 * Drives the Animator with small controllers, one parsed from JSON and others built in code, and
 * checks its states, triggers and clip events. A controller describes parameters, states,
 * transitions and events; the Animator plays it as the scene steps and calls whatever is bound to
 * an event's name. Counter stands at the receiving end, so the number of calls tells how often a
 * clip passed its event. The last tests cover misuse: unknown parameters are logged and ignored,
 * while a faulty controller description is rejected with an exception.
 */
#include "platform/animation/animator.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/core/scene.h"

namespace ck {
namespace {

constexpr Seconds kFrame{1.0 / 60.0};

// Counts the clip events bound to it, the way a game component's operation would.
struct Counter : Behaviour<Counter> {
  int calls = 0;
  // When set, the object is removed from inside the event call, while its own Animator is still in
  // the middle of a step.
  bool removeOnCall = false;
  void Call() {
    ++calls;
    if (removeOnCall) scene().Remove(gameObject());
  }
};

void StepFor(Scene& scene, double seconds) {
  // The slack of 1e-9 absorbs the rounding from adding 1/60 again and again; without it 0.5 s
  // could take 31 frames instead of 30.
  for (Seconds t; t < Seconds{seconds - 1e-9}; t += kFrame) scene.Step(kFrame);
}

// The crossbow's shooting cycle, as the scene's tuning data would describe it.
const char* const kCrossbow = R"({
  "parameters": [{"name": "Shot", "type": "bool"}, {"name": "Speed", "type": "float", "default": 1}],
  "states": [{"name": "Idle", "length": 1, "loop": true},
             {"name": "Shoot", "length": 0.5, "loop": true, "speedParameter": "Speed"}],
  "transitions": [{"from": "Idle", "to": "Shoot", "conditions": [{"parameter": "Shot", "test": "true"}]},
                  {"from": "Shoot", "to": "Idle", "conditions": [{"parameter": "Shot", "test": "false"}]}],
  "events": [{"state": "Shoot", "time": 0.6, "name": "Shot"}]
})";

TEST(AnimatorTest, CrossbowCycleShootsOncePerCycleAtThePaceOfSpeed) {
  TestScene scene;
  GameObject& crossbow = scene.CreateObject("Crossbow");
  Animator& animator = crossbow.AddComponent<Animator>();
  Counter& scrope = crossbow.AddComponent<Counter>();
  animator.Controller(
      std::make_shared<AnimatorController>(AnimatorController::FromJson(nlohmann::json::parse(kCrossbow))));
  // "Shot" is both a bool parameter and an event in this controller. The binding goes by the
  // event's name, while SetBool below goes by the parameter's.
  animator.BindEvent("Shot", Ref<Counter>(scrope), &Counter::Call);
  scene.Begin();

  StepFor(scene, 0.5);
  EXPECT_EQ(scrope.calls, 0) << "idle while Shot is false";

  animator.SetBool("Shot", true);
  StepFor(scene, 2.0);  // 0.5 s cycles at Speed 1
  // The event time 0.6 is a fraction of the clip, so it falls at 0.3 s of each 0.5 s cycle. Two
  // seconds hold four cycles, and the last event is due near 1.8 s, which leaves room for the
  // frame spent on entering Shoot.
  EXPECT_EQ(scrope.calls, 4);

  animator.SetFloat("Speed", 2.0f);
  StepFor(scene, 2.0);  // twice the pace
  // At Speed 2 a cycle takes 0.25 s, so 2 s add eight calls to the four before.
  EXPECT_EQ(scrope.calls, 12);

  animator.SetBool("Shot", false);
  StepFor(scene, 2.0);
  // The count stays at 12 because Shoot is left on the condition, before another cycle reaches its
  // event.
  EXPECT_EQ(scrope.calls, 12);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

// Walk is added first and is therefore the state the animator starts in. Jump does not loop; its
// exit transition leads back to Walk when the clip ends. The event at time 0 is raised on entering
// Jump, so the number of leaps equals the number of jumps.
std::shared_ptr<const AnimatorController> JumpController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger("Jump")
      .AddState("Walk", 0.8f)
      .AddState("Jump", 0.5f, false)
      .AddTransition("Walk", "Jump", {AnimatorController::Condition::If("Jump")})
      .AddExitTransition("Jump", "Walk")
      .AddEvent("Jump", 0.0f, "Leap");
  return controller;
}

TEST(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
  TestScene scene;
  GameObject& enemy = scene.CreateObject("Enemy");
  Animator& animator = enemy.AddComponent<Animator>();
  Counter& leaps = enemy.AddComponent<Counter>();
  animator.Controller(JumpController());
  animator.BindEvent("Leap", Ref<Counter>(leaps), &Counter::Call);
  scene.Step(kFrame);

  animator.SetTrigger("Jump");
  scene.Step(kFrame);
  EXPECT_EQ(animator.CurrentState(), "Jump");
  EXPECT_FALSE(animator.IsTriggerSet("Jump"));
  // Two seconds cover the 0.5 s jump and leave about 1.5 s of walking, in which a trigger still
  // set would start a second jump.
  StepFor(scene, 2.0);
  EXPECT_EQ(animator.CurrentState(), "Walk") << "back after the clip, and not off again";
  EXPECT_EQ(leaps.calls, 1);

  // Set while jumping, a trigger waits for the transition that uses it; reset, it is gone.
  animator.SetTrigger("Jump");
  scene.Step(kFrame);
  animator.SetTrigger("Jump");
  StepFor(scene, 0.6);
  // The trigger before the step gives the second leap. The one set during that jump waits until
  // Walk is reached after about 0.5 s, then gives the third within the 0.6 s.
  EXPECT_EQ(leaps.calls, 3);
  animator.SetTrigger("Jump");
  animator.ResetTrigger("Jump");
  // The third jump is still playing here. One second lets it end and Walk resume, where a trigger
  // that had survived the reset would be used.
  StepFor(scene, 1.0);
  EXPECT_EQ(leaps.calls, 3);
}

TEST(AnimatorTest, ExitTimeHandsTheRestOfTheFrameToTheNextState) {
  TestScene scene;
  Animator& animator = scene.CreateObject("Enemy").AddComponent<Animator>();
  animator.Controller(JumpController());
  animator.Play("Jump");
  // The Animator is stepped directly, with one step longer than the whole jump, because frames of
  // 1/60 s would hardly show a lost remainder.
  animator.Step(0.75_s);  // 0.5 s of jump, then 0.25 s of the 0.8 s walk
  EXPECT_EQ(animator.CurrentState(), "Walk");
  // The expected value is 0.3125; dropping the unused 0.25 s at the change of state would give 0.
  EXPECT_NEAR(animator.NormalizedTime(), 0.25 / 0.8, 1e-6);
}

// Dead neither loops nor has a transition out, so the animator stays there once it arrives. Its
// event sits at 1.0, the very end of the clip, where a non-looping clip stops, so it must be
// raised on arrival and not again while the last frame is held.
std::shared_ptr<const AnimatorController> DeathController() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger("Dead")
      .AddState("Walk", 0.8f)
      .AddState("Dead", 1.0f, false)
      .AddTransition("", "Dead", {AnimatorController::Condition::If("Dead")})
      .AddEvent("Dead", 1.0f, "Dead");
  return controller;
}

TEST(AnimatorTest, DeathClipEndEventRunsOnceAndHoldsTheLastFrame) {
  TestScene scene;
  GameObject& enemy = scene.CreateObject("Enemy");
  Animator& animator = enemy.AddComponent<Animator>();
  Counter& sticman = enemy.AddComponent<Counter>();
  animator.Controller(DeathController());
  animator.BindEvent("Dead", Ref<Counter>(sticman), &Counter::Call);
  animator.SetTrigger("Dead");
  StepFor(scene, 0.9);
  EXPECT_EQ(sticman.calls, 0);
  // After 0.9 s the clip is just short of its end. Four more seconds pass the end and then hold
  // there far longer than another cycle would take, so a repeated event would show.
  StepFor(scene, 4.0);
  EXPECT_EQ(sticman.calls, 1);
  EXPECT_EQ(animator.CurrentState(), "Dead");
  EXPECT_FLOAT_EQ(animator.ClipTime(), 1.0f);
}

TEST(AnimatorTest, CopiedEnemyCallsItsOwnComponentAndMayRemoveItself) {
  TestScene scene;
  GameObject& original = scene.CreateTemplate("Sticman");
  Animator& animator = original.AddComponent<Animator>();
  Counter& sticman = original.AddComponent<Counter>();
  // Set on the template before copying, so the copy's Counter inherits it and removes the copy.
  sticman.removeOnCall = true;
  animator.Controller(DeathController());
  // The reference given here is to the template's own Counter. Instantiate has to redirect it to
  // the copy's Counter; otherwise the template's count would rise and the copy would stay.
  animator.BindEvent("Dead", Ref<Counter>(sticman), &Counter::Call);
  scene.Begin();

  GameObject& copy = scene.Instantiate(original, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  // A Ref is held because it turns false once its component is gone, whereas a plain reference
  // would dangle after the removal.
  Ref<Counter> copied = copy.GetComponent<Counter>();
  copy.GetComponent<Animator>()->SetTrigger("Dead");
  StepFor(scene, 0.5);
  ASSERT_TRUE(copied);
  StepFor(scene, 1.0);
  EXPECT_FALSE(copied) << "the end of the death clip removed the copy";
  EXPECT_EQ(sticman.calls, 0) << "the template is untouched";
}

TEST(AnimatorTest, ShowingAgainStartsOverInTheDefaultState) {
  TestScene scene;
  GameObject& screen = scene.CreateObject("EndScreen");
  Animator& animator = screen.AddComponent<Animator>();
  animator.Controller(DeathController());
  animator.SetTrigger("Dead");
  StepFor(scene, 0.2);
  ASSERT_EQ(animator.CurrentState(), "Dead");
  animator.Enabled(false);  // disabling the component alone keeps the state
  animator.Enabled(true);
  scene.Step(kFrame);
  EXPECT_EQ(animator.CurrentState(), "Dead");

  screen.SetActive(false);
  screen.SetActive(true);
  scene.Step(kFrame);
  // Unlike disabling the component, hiding the whole object resets the state. The first death used
  // up the trigger, so nothing leads from Walk back to Dead.
  EXPECT_EQ(animator.CurrentState(), "Walk");
}

TEST(AnimatorTest, UnknownParameterIsLoggedOnceAndIgnored) {
  TestScene scene;
  Animator& animator = scene.CreateObject("Crossbow").AddComponent<Animator>();
  animator.Controller(JumpController());
  Log::Capture log;
  animator.SetFloat("Speed", 2.0f);
  animator.SetFloat("Speed", 3.0f);
  animator.SetBool("Jump", true);  // a trigger, not a bool
  // Three bad calls give two lines: the repeated "Speed" is reported once, and using the trigger
  // "Jump" as a bool is a separate complaint.
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("no float parameter \"Speed\""));
  // Neither rejected value was stored, and an unknown float reads as 0.
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
  EXPECT_FALSE(animator.IsTriggerSet("Jump"));
}

struct BadControllerCase {
  const char* json;
  const char* where;    // the JSON path the message names
  const char* problem;  // and what it says
};

class BadControllerTest : public ::testing::TestWithParam<BadControllerCase> {};

TEST_P(BadControllerTest, IsRejectedWithItsPlace) {
  try {
    // The second argument is the place that messages start from. The JSON path is appended to it,
    // as in "animations.json: /enemy /states/0/length", so the reader can find the entry.
    AnimatorController::FromJson(nlohmann::json::parse(GetParam().json), "animations.json: /enemy");
    // FAIL records the failure and returns, so the handler below does not run. An exception of
    // another type is not caught here and fails the test as well.
    FAIL() << "accepted";
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(std::string("animations.json: /enemy ") + GetParam().where), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
  }
}

// Every text is valid JSON, so parsing succeeds and FromJson has to find the fault. In the last
// case "seconds" makes the time absolute, and 3 s lies beyond the 2 s clip.
INSTANTIATE_TEST_SUITE_P(Cases, BadControllerTest,
                         ::testing::Values(BadControllerCase{R"({"states": []})", "/states", "at least one state"},
                                           BadControllerCase{R"({"states": [{"name": "Walk", "length": "long"}]})",
                                                             "/states/0/length", "a number"},
                                           BadControllerCase{R"({"states": [{"name": "Walk", "length": 0}]})",
                                                             "/states/0", "a clip length from 0.001 to 3600"},
                                           BadControllerCase{R"({"states": [{"name": "Walk", "length": 1}],
                              "transitions": [{"to": "Run", "hasExitTime": true}]})",
                                                             "/transitions/0", "unknown state \"Run\""},
                                           BadControllerCase{R"({"parameters": [{"name": "Speed", "type": "float"}],
                              "states": [{"name": "Walk", "length": 1}],
                              "transitions": [{"to": "Walk", "conditions": [{"parameter": "Speed"}]}]})",
                                                             "/transitions/0", "does not suit its type"},
                                           BadControllerCase{R"({"states": [{"name": "Walk", "length": 2}],
                              "events": [{"state": "Walk", "time": 3, "seconds": true, "name": "Step"}]})",
                                                             "/events/0", "outside the clip"}));

}  // namespace
}  // namespace ck
