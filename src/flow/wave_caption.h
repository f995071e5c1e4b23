#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Label;
class WaweSpawner;

// "Wave N" on the start screen: the wave the next run plays, redrawn when it changes.
class WaveCaption : public Behaviour<WaveCaption> {
 public:
  Ref<WaweSpawner> spawner;
  Ref<Label> label;

  void OnEnable() override;
  void Update() override;

 private:
  void Draw();

  int _shown = -1;
};

}  // namespace ck
