#include "app/window_model/frame_pacer.h"

#include <gtest/gtest.h>

namespace ck {
namespace {

TEST(FramePacer, IntervalFollowsVsyncRefreshAndCap) {
  struct Case {
    bool vsync;
    double refresh;
    double cap;
    double framesPerSecond;
    const char* why;
  };
  const Case cases[] = {
      {true, 60.0, 0.0, 90.0, "vsync paces; the guard stands well above the display"},
      {true, 144.0, 0.0, 216.0, "a fast display is not held back"},
      {false, 60.0, 0.0, 60.0, "no vsync: paced to the display"},
      {false, 0.0, 0.0, 60.0, "no vsync, refresh unknown: 60"},
      {true, 60.0, 30.0, 30.0, "a cap below the display holds"},
      {false, 50.0, 240.0, 50.0, "a cap above the display changes nothing without vsync"},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    pacer.Vsync(c.vsync);
    pacer.RefreshRate(c.refresh);
    pacer.Cap(c.cap);
    EXPECT_NEAR(1.0 / pacer.Interval().value, c.framesPerSecond, 1e-6) << c.why;
  }
}

TEST(FramePacer, SleepsToEachDueTimeWithoutDriftOrCatchingUp) {
  FramePacer pacer;
  pacer.Vsync(false);
  pacer.RefreshRate(50.0);  // a frame every 20 ms
  EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(Seconds{1.000}).value, 0.0) << "the first frame starts the count";
  EXPECT_NEAR(pacer.SleepAfterFrame(Seconds{1.005}).value, 0.015, 1e-9) << "a 5 ms frame sleeps the rest";
  // Woken 1 ms late (whole-millisecond sleeps): the next is still due at 1.040.
  EXPECT_NEAR(pacer.SleepAfterFrame(Seconds{1.030}).value, 0.010, 1e-9);
  // A frame of 100 ms: no sleep, and no rush of short frames after it.
  EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(Seconds{1.140}).value, 0.0);
  EXPECT_NEAR(pacer.SleepAfterFrame(Seconds{1.145}).value, 0.015, 1e-9);
}

}  // namespace
}  // namespace ck
