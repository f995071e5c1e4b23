#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/sound/tone.h"

namespace ck {

// The game's sound effects, synthesised from tones at start: the names game code plays
// through its audio sources, each with its recipe. Adding a sound is adding a row.
class SoundEffects {
 public:
  struct Effect {
    std::string name;
    float peak;  // loudness against the others: a button click sits below an explosion
    std::vector<Tone> tones;
  };

  static const std::vector<Effect>& All();
  // Null for a name that is not in the table.
  static const Effect* Find(std::string_view name);
  // Mono samples in [-1, 1]; empty for an unknown name.
  static std::vector<float> Render(std::string_view name, int sampleRate);
};

}  // namespace ck
