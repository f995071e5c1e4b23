/*
 * Checks when coroutine-style routines resume and what ends them. Each test starts a routine
 * through its component, drives it by stepping the scene with fixed durations, and reads counters
 * or recorded times to see how far it got. Waits are tried against game time, real time and single
 * frames. Routines are ended by a stop call, by hiding or removing their object, and from inside
 * themselves.
 */
#include "platform/core/routine.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/core/scene.h"

namespace ck {
namespace {

struct Waiter : Behaviour<Waiter> {
  std::vector<double> gameTimes;
  std::vector<double> realTimes;
  int frames = 0;

  Routine WaitGame(Seconds duration) {
    co_await Wait{duration};
    // The unscaled clock is read here too, so the entry tells how much real time a game-time wait
    // took.
    gameTimes.push_back(Time().unscaledTime.value);
  }
  Routine WaitReal(Seconds duration) {
    co_await WaitRealtime{duration};
    realTimes.push_back(Time().unscaledTime.value);
  }
  Routine CountFrames() {
    for (;;) {
      ++frames;
      co_await NextFrame{};
    }
  }
};

struct ScaleCase {
  float scale;
  bool gameWaitDone;  // after 1 s of real time, a 0.5 s game-time wait is done
};

class RoutineScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RoutineScaleTest, GameWaitsFollowTheScaleAndRealtimeWaitsDoNot) {
  TestScene scene;
  Waiter& waiter = scene.CreateObject("W").AddComponent<Waiter>();
  scene.Begin();
  scene.TimeScale(GetParam().scale);
  waiter.StartRoutine(waiter.WaitGame(0.5_s));
  waiter.StartRoutine(waiter.WaitReal(0.5_s));
  // Sixty frames make 1 s of real time, so at scale 0.5 the 0.5 s game wait ends just at the last
  // frame, and at scale 0 it does not end.
  for (int i = 0; i < 60; ++i) scene.Step(Seconds{1.0 / 60.0});
  EXPECT_EQ(waiter.gameTimes.size(), GetParam().gameWaitDone ? 1u : 0u);
  ASSERT_EQ(waiter.realTimes.size(), 1u);
  EXPECT_NEAR(waiter.realTimes[0], 0.5, 1e-9);  // exactly the 30th frame, not the 31st
  if (GetParam().scale == 1.0f) {
    EXPECT_NEAR(waiter.gameTimes[0], 0.5, 1e-9);
  }
  if (GetParam().scale == 0.5f) {
    EXPECT_NEAR(waiter.gameTimes[0], 1.0, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, true}, ScaleCase{0.5f, true}, ScaleCase{0.0f, false}));

TEST(RoutineTest, StartRunsToTheFirstWaitAndStopEndsIt) {
  TestScene scene;
  Waiter& waiter = scene.CreateObject("W").AddComponent<Waiter>();
  scene.Begin();
  RoutineHandle counting = waiter.StartRoutine(waiter.CountFrames());
  // StartRoutine runs the body up to its first co_await, so one frame is counted before any step;
  // two steps then make 3.
  EXPECT_EQ(waiter.frames, 1);
  scene.Step(0.01_s);
  scene.Step(0.01_s);
  EXPECT_EQ(waiter.frames, 3);
  waiter.StopRoutine(counting);
  scene.Step(0.01_s);
  EXPECT_EQ(waiter.frames, 3);
  EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST(RoutineTest, HidingStopsRoutinesButDisablingTheComponentDoesNot) {
  TestScene scene;
  GameObject& object = scene.CreateObject("W");
  Waiter& waiter = object.AddComponent<Waiter>();
  scene.Begin();
  waiter.StartRoutine(waiter.CountFrames());
  waiter.Enabled(false);
  scene.Step(0.01_s);
  EXPECT_EQ(waiter.frames, 2);
  // Hiding ends the routine for good: showing the object again does not resume it, so the count
  // stays at 2.
  object.SetActive(false);
  object.SetActive(true);
  scene.Step(0.01_s);
  EXPECT_EQ(waiter.frames, 2);
}

struct SelfRemover : Behaviour<SelfRemover> {
  int* after = nullptr;
  Routine RemoveThenWait() {
    co_await Wait{0.1_s};
    scene().Remove(gameObject());
    co_await Wait{0.1_s};
    ++*after;  // never reached: the removed object's routines stop
  }
};

TEST(RoutineTest, ObjectRemovedWhileWaitingOrFromInsideItsRoutine) {
  TestScene scene;
  Waiter& waiter = scene.CreateObject("W").AddComponent<Waiter>();
  int after = 0;
  SelfRemover& remover = scene.CreateObject("R").AddComponent<SelfRemover>();
  // The counter lives in the test, so it can still be read once the component is gone.
  remover.after = &after;
  scene.Begin();
  waiter.StartRoutine(waiter.WaitGame(0.5_s));
  remover.StartRoutine(remover.RemoveThenWait());
  scene.Remove(waiter.gameObject());
  for (int i = 0; i < 60; ++i) scene.Step(Seconds{1.0 / 60.0});
  EXPECT_EQ(after, 0);
  EXPECT_EQ(scene.Routines().Count(), 0u);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(RoutineTest, ARoutineMayStopItsOwnComponentsRoutines) {
  struct Stopper : Behaviour<Stopper> {
    int steps = 0;
    Routine Run() {
      ++steps;
      co_await NextFrame{};
      StopAllRoutines();
      ++steps;  // runs on to its next wait, then ends
      co_await NextFrame{};
      ++steps;
    }
  };
  TestScene scene;
  Stopper& stopper = scene.CreateObject("S").AddComponent<Stopper>();
  scene.Begin();
  stopper.StartRoutine(stopper.Run());
  // The first step resumes the routine and takes steps from 1 to 2; the other two would make it 3
  // if the stop had not held.
  for (int i = 0; i < 3; ++i) scene.Step(0.01_s);
  EXPECT_EQ(stopper.steps, 2);
}

}  // namespace
}  // namespace ck
