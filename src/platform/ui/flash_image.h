#pragma once

#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Image;

// A bright veil over a widget that flashes up and fades, in real time: the look of a
// purchase or a reward taken. Its object stays hidden between flashes.
class FlashImage : public Behaviour<FlashImage> {
 public:
  Ref<Image> image;
  float peak = 0.7f;  // the veil's alpha at the start
  Seconds duration{0.45};

  void Play();
  bool Playing() const { return _left.value > 0.0; }

  void Update() override;

 private:
  Seconds _left{0.0};
};

}  // namespace ck
