/*
 * Turns a list of layer descriptions into one mono buffer: Render sizes it, AddTone mixes each
 * layer in, and a last pass scales the sum to the requested peak. Within a layer, a sample runs
 * from the oscillator or plucked string through low-pass, high-pass and tremolo to envelope and
 * gain. Phase, filter and noise state are local to one AddTone call, so layers meet only in the
 * sum.
 */
#include "app/sound/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ck {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Every layer fades out over its last few milliseconds, so it never stops on a step.
constexpr float kEndFadeSeconds = 0.012f;

// xorshift32: small, seeded, and the same everywhere (the standard engines' mappings differ).
class Noise {
 public:
  // A zero state would stay zero through every shift and xor, so a zero seed is replaced.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// One-pole filter coefficient for a cut-off frequency.
float PoleFor(float hz, int sampleRate) { return 1.0f - std::exp(-kTwoPi * hz / static_cast<float>(sampleRate)); }

// The ratio needs both ends positive; otherwise the glide is a straight line. From 400 to 100 at
// share 0.5 it gives 400 * 0.25^0.5 = 200, not the linear 250.
float Glide(float from, float to, float share) {
  if (from <= 0.0f || to <= 0.0f) return from + (to - from) * share;
  return from * std::pow(to / from, share);
}

float Envelope(const Tone& tone, float t) {
  const float rise = (tone.attack > 0.0f && t < tone.attack)
                         ? 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / tone.attack)
                         : 1.0f;
  const float fall = tone.decay > 0.0f ? std::exp(-std::max(0.0f, t - tone.attack) / tone.decay) : 1.0f;
  // Short layers fade over a quarter of their length: 0.02 s gives 0.005 s.
  const float fade = std::min(kEndFadeSeconds, tone.length / 4.0f);
  const float left = tone.length - t;
  const float end =
      left < fade ? 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::max(left, 0.0f) / fade) : 1.0f;
  return rise * fall * end;
}

// Expects phase in [0, 1), counted in cycles; noise ignores it and draws a new value per call.
float Oscillator(Tone::Wave wave, float phase, Noise& noise) {
  switch (wave) {
    case Tone::Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Tone::Wave::Triangle:
      return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Tone::Wave::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Tone::Wave::Saw:
      return 2.0f * phase - 1.0f;
    case Tone::Wave::Noise:
    case Tone::Wave::Pluck:
      return noise.Next();
  }
  return 0.0f;
}

}  // namespace

std::vector<float> ToneSynth::Render(const std::vector<Tone>& tones, int sampleRate, float peak) {
  float seconds = 0.0f;
  for (const Tone& tone : tones) seconds = std::max(seconds, tone.delay + tone.length);
  std::vector<float> out(static_cast<std::size_t>(std::ceil(seconds * static_cast<float>(sampleRate))), 0.0f);
  // Consecutive seeds keep two noise layers from being identical, yet repeat on each render.
  std::uint32_t seed = 0x2545F491u;
  for (const Tone& tone : tones) AddTone(tone, sampleRate, seed++, out);

  float loudest = 0.0f;
  for (float sample : out) loudest = std::max(loudest, std::abs(sample));
  // Also avoids dividing by zero below.
  if (loudest <= 0.0f) return out;
  // Quiet mixes are raised too: loudest 0.5 with peak 0.8 scales by 1.6.
  const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
  for (float& sample : out) sample *= scale;
  return out;
}

void ToneSynth::AddTone(const Tone& tone, int sampleRate, std::uint32_t seed, std::vector<float>& out) {
  const float rate = static_cast<float>(sampleRate);
  const auto first = static_cast<std::size_t>(std::max(tone.delay, 0.0f) * rate);
  const auto count = static_cast<std::size_t>(std::max(tone.length, 0.0f) * rate);
  Noise noise(seed);

  // A plucked string: a burst of noise circulating through a delay line that softens it
  // on every pass.
  std::vector<float> string;
  std::size_t stringAt = 0;
  if (tone.wave == Tone::Wave::Pluck) {
    // The line holds one period, which sets the pitch: 441 Hz at 44100 gives 100 samples. The 20
    // Hz floor bounds its size.
    string.resize(std::max<std::size_t>(2, static_cast<std::size_t>(rate / std::max(tone.startHz, 20.0f))));
    for (float& s : string) s = noise.Next();
  }

  float phase = 0.0f;
  float lowPass = 0.0f;
  float highPassLow = 0.0f;
  const float highPole = tone.highPassHz > 0.0f ? PoleFor(tone.highPassHz, sampleRate) : 0.0f;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float share = tone.length > 0.0f ? t / tone.length : 0.0f;
    float sample;
    if (tone.wave == Tone::Wave::Pluck) {
      const std::size_t next = (stringAt + 1) % string.size();
      sample = string[stringAt];
      // Averaging neighbours dulls high frequencies first; 0.498 instead of 0.5 makes the whole
      // string die away as well.
      string[stringAt] = 0.498f * (string[stringAt] + string[next]);
      stringAt = next;
    } else {
      float hz = Glide(tone.startHz, tone.endHz, share);
      if (tone.vibratoSemitones != 0.0f)
        hz *= std::exp2(tone.vibratoSemitones * std::sin(kTwoPi * tone.vibratoHz * t) / 12.0f);
      sample = Oscillator(tone.wave, phase, noise);
      // Phase is accumulated, not computed from t, so the wave stays continuous while the pitch
      // changes; the wrap keeps it in Oscillator's range.
      phase += hz / rate;
      phase -= std::floor(phase);
    }
    if (tone.lowPassStartHz > 0.0f) {
      lowPass +=
          PoleFor(Glide(tone.lowPassStartHz, tone.lowPassEndHz > 0.0f ? tone.lowPassEndHz : tone.lowPassStartHz, share),
                  sampleRate) *
          (sample - lowPass);
      sample = lowPass;
    }
    if (highPole > 0.0f) {
      // Tracks the slow part of the signal, which is then subtracted to leave the highs.
      highPassLow += highPole * (sample - highPassLow);
      sample -= highPassLow;
    }
    if (tone.tremoloDepth > 0.0f)
      sample *= 1.0f - tone.tremoloDepth * (0.5f - 0.5f * std::cos(kTwoPi * tone.tremoloHz * t));
    out[first + i] += tone.gain * Envelope(tone, t) * sample;
  }
}

}  // namespace ck
