/*
 * Builds a complete WAV image: a 44-byte header, then the samples as 16-bit integers. The header
 * goes first and holds sizes worked out from the sample count, so nothing is patched afterwards.
 */
#include "app/sound/wave_file.h"

#include <algorithm>
#include <cmath>

namespace ck {

namespace {

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));  // little-endian
}

// The array of five is four characters and the closing zero, which is not written; a literal of
// another length does not compile.
void Tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> WaveFile::Pcm16(const std::vector<float>& samples, int sampleRate) {
  constexpr std::uint32_t kChannels = 1, kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  Tag(out, "RIFF");
  // Counts what follows this field: 44 header bytes less the first 8, plus the data.
  Put(out, 36 + dataBytes, 4);
  Tag(out, "WAVE");
  Tag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, kChannels, 2);
  Put(out, static_cast<std::uint32_t>(sampleRate), 4);
  Put(out, static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample, 4);
  Put(out, kChannels * kBytesPerSample, 2);
  Put(out, 8 * kBytesPerSample, 2);
  Tag(out, "data");
  Put(out, dataBytes, 4);
  for (float sample : samples) {
    // Clamping comes first because a larger value would not fit 16 bits; 1 becomes 32767 and -1
    // becomes -32767.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    Put(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

}  // namespace ck
