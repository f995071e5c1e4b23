#pragma once

#include <cstdint>
#include <vector>

namespace ck {

// Mono samples as a 16-bit PCM WAV image in memory: the form the mixer loads and converts
// to whatever the audio device opened with.
class WaveFile {
 public:
  // Samples outside [-1, 1] are clipped.
  static std::vector<std::uint8_t> Pcm16(const std::vector<float>& samples, int sampleRate);
};

}  // namespace ck
