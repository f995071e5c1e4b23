#pragma once

#include "platform/base/game_time.h"
#include "platform/core/screen.h"

namespace ck {

// What the quality setting draws: the share of the window's resolution the world is drawn
// at, the samples per pixel (0: edges smoothed afterwards), the shadow map's size and how
// much of the effects show. Low, Medium and High are fixed; Automatic starts at High's
// resolution and lowers it a step at a time while frames take longer than the display's
// interval (at once as far as the frames need), and raises it again a step at a time once
// they have had room for a while (never straight back to a scale that was just too slow).
class QualityPolicy {
 public:
  struct Choice {
    float resolutionScale = 1.0f;
    int samples = 4;
    int shadowMapSize = 1024;
    float effects = 1.0f;
    bool operator==(const Choice&) const = default;
  };

  static constexpr float kLowestScale = 0.5f;
  static constexpr float kStep = 0.1f;

  static Choice Fixed(Screen::Quality quality);
  // The choice for this frame.
  Choice For(Screen::Quality quality) const;
  // Tells the policy how long the last frame took against the display's interval.
  void FrameTook(Seconds frame, Seconds interval);
  float AutomaticScale() const { return scale_; }

 private:
  static constexpr double kJudgedSeconds = 0.5;  // of frames averaged before a step down
  static constexpr int kLeastJudgedFrames = 3;
  static constexpr double kRoomSeconds = 3.0;   // of frames on time before a step up
  static constexpr double kHoldSeconds = 10.0;  // before trying again the scale that was too slow

  float scale_ = 1.0f;
  double slowSum_ = 0.0;
  int slowFrames_ = 0;
  double judged_ = 0.0;
  double onTime_ = 0.0;
  double sinceDown_ = kHoldSeconds;
  float tooSlow_ = 2.0f;  // the lowest scale found too slow lately
};

}  // namespace ck
