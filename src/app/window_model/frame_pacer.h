#pragma once

#include "platform/base/game_time.h"

namespace ck {

// Decides how long the loop sleeps after a frame so that it never spins a core. With
// vertical sync the swap waits for the display and the pacer only stands guard far
// above the refresh rate (sleeping near it could miss a refresh and halve the rate);
// without it, or under a frame-rate cap, it sleeps until the next frame is due. Frames
// are due one interval after the previous one was, so sleeping in whole milliseconds
// does not drift, and a late frame starts a new count instead of hurrying the next ones.
class FramePacer {
 public:
  static constexpr double kUnknownRefreshRate = 60.0;

  // Frames per second the display shows (0 or less: not known).
  void RefreshRate(double hertz) { refresh_ = hertz > 0.0 ? hertz : kUnknownRefreshRate; }
  double RefreshRate() const { return refresh_; }
  // Whether swaps wait for the display.
  void Vsync(bool on) { vsync_ = on; }
  bool Vsync() const { return vsync_; }
  // The player's cap in frames per second; 0 is none.
  void Cap(double framesPerSecond) { cap_ = framesPerSecond > 0.0 ? framesPerSecond : 0.0; }
  double Cap() const { return cap_; }

  // The shortest time a frame may take.
  Seconds Interval() const;
  // A frame ended at `now` (a steady clock's seconds): how long to sleep before the next.
  Seconds SleepAfterFrame(Seconds now);

 private:
  double refresh_ = kUnknownRefreshRate;
  bool vsync_ = true;
  double cap_ = 0.0;
  bool counting_ = false;
  Seconds nextStart_;  // when the frame after the last one may begin
};

}  // namespace ck
