#pragma once

#include <cstdint>
#include <vector>

#include "app/sound/tone.h"

namespace ck {

// Renders layered tones to mono samples. Noise is seeded, so an effect sounds the same on
// every start and in every test.
class ToneSynth {
 public:
  // The layers mixed and scaled so the loudest sample is `peak` (within (0, 1]); as long
  // as the longest layer lasts, delay included. No layers, or silent ones, give silence.
  static std::vector<float> Render(const std::vector<Tone>& tones, int sampleRate, float peak);

 private:
  static void AddTone(const Tone& tone, int sampleRate, std::uint32_t seed, std::vector<float>& out);
};

}  // namespace ck
