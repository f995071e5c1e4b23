/*
 * Renders tones through the synth and measures the samples that come back. Pitch is estimated from
 * the signal itself in an early and a late window, so a steady tone and a glide go through the
 * same check. The remaining tests cover how delayed layers are placed and scaled together, and
 * what comes out when there is nothing to hear.
 */
#include "app/sound/tone_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ck {
namespace {

constexpr int kRate = 48000;

// The pitch over [from, to) seconds: the first lag at which the signal nearly repeats
// itself (autocorrelation), so harmonics and a plucked string's noise do not fool it.
float PitchBetween(const std::vector<float>& s, float from, float to) {
  // The window must be longer than the longest lag, 960 samples or 0.02 s, or the unsigned divisor
  // below wraps round.
  const auto first = static_cast<std::size_t>(from * kRate), last = static_cast<std::size_t>(to * kRate);
  const auto correlation = [&](std::size_t lag) {
    double sum = 0.0;
    for (std::size_t i = first; i + lag < last; ++i) sum += double(s[i]) * s[i + lag];
    // Dividing by the number of products keeps long lags, which have fewer, comparable with short
    // ones.
    return sum / static_cast<double>(last - first - lag);
  };
  // Lags of 24 to 960 samples, so pitches from 2000 Hz down to 50 Hz can be found.
  const std::size_t shortest = kRate / 2000, longest = kRate / 50;
  double best = 0.0;
  for (std::size_t lag = shortest; lag <= longest; ++lag) best = std::max(best, correlation(lag));
  for (std::size_t lag = shortest; lag <= longest; ++lag) {
    // Walk to the top of the first peak that comes close to the best.
    if (correlation(lag) < 0.9 * best) continue;
    while (lag < longest && correlation(lag + 1) > correlation(lag)) ++lag;
    // Lags are whole samples, so the result is slightly off: 440 Hz has a period of 109.09
    // samples, found as 109, which gives 440.4 Hz.
    return static_cast<float>(kRate) / static_cast<float>(lag);
  }
  // Reached when every lag correlates negatively, as `best` then stays 0.
  return 0.0f;
}

Tone Steady(Tone::Wave wave, float startHz, float endHz) {
  Tone tone;
  tone.wave = wave;
  tone.startHz = startHz;
  tone.endHz = endHz;
  tone.length = 1.0f;
  tone.attack = 0.01f;
  tone.decay = 10.0f;
  return tone;
}

struct PitchCase {
  const char* what;
  Tone tone;
  float earlyHz;  // over the first 0.1 s after the rise
  float lateHz;   // over the last 0.1 s before the fade
};

class TonePitch : public testing::TestWithParam<PitchCase> {};

TEST_P(TonePitch, FollowsItsGlide) {
  const std::vector<float> s = ToneSynth::Render({GetParam().tone}, kRate, 0.8f);
  // The window's middle is 0.07 s, where the 200 to 800 glide is near 220 Hz; the table expects
  // 224, and the tolerance there is 21.2 Hz.
  EXPECT_NEAR(PitchBetween(s, 0.02f, 0.12f), GetParam().earlyHz, GetParam().earlyHz * 0.05f + 10.0f);
  EXPECT_NEAR(PitchBetween(s, 0.88f, 0.98f), GetParam().lateHz, GetParam().lateHz * 0.05f + 10.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TonePitch,
    testing::Values(PitchCase{"steady sine", Steady(Tone::Wave::Sine, 440, 440), 440, 440},
                    PitchCase{"square", Steady(Tone::Wave::Square, 300, 300), 300, 300},
                    PitchCase{"saw", Steady(Tone::Wave::Saw, 220, 220), 220, 220},
                    // exponential: at 7 % and 93 % of a 200 -> 800 glide
                    PitchCase{"rising glide", Steady(Tone::Wave::Sine, 200, 800), 200 * 1.12f, 800 / 1.11f},
                    PitchCase{"pluck keeps its string's pitch", Steady(Tone::Wave::Pluck, 196, 196), 196, 196}),
    [](const testing::TestParamInfo<PitchCase>& info) {
      // Test names may hold only letters, digits and underscores, so "steady sine" becomes
      // "steady_sine".
      std::string name = info.param.what;
      std::replace_if(
          name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      return name;
    });

TEST(ToneSynth, LayersStartAfterTheirDelayAndTheMixHitsThePeak) {
  Tone late = Steady(Tone::Wave::Triangle, 500, 500);
  late.delay = 0.25f;
  late.length = 0.25f;
  Tone early = Steady(Tone::Wave::Sine, 100, 100);
  early.length = 0.1f;
  const std::vector<float> s = ToneSynth::Render({early, late}, kRate, 0.5f);
  EXPECT_EQ(s.size(), static_cast<std::size_t>(0.5f * kRate));
  const auto loudest = [&](float from, float to) {
    float peak = 0.0f;
    for (std::size_t i = static_cast<std::size_t>(from * kRate); i < static_cast<std::size_t>(to * kRate); ++i)
      peak = std::max(peak, std::abs(s[i]));
    return peak;
  };
  EXPECT_EQ(loudest(0.1f, 0.25f), 0.0f);  // between the two layers
  // The peak belongs to the whole mix, so either layer may be the one that reaches it.
  EXPECT_NEAR(std::max(loudest(0.0f, 0.1f), loudest(0.25f, 0.5f)), 0.5f, 1e-5f);
}

TEST(ToneSynth, NothingToPlayIsSilenceNotANumberFault) {
  EXPECT_TRUE(ToneSynth::Render({}, kRate, 0.8f).empty());
  Tone mute = Steady(Tone::Wave::Sine, 440, 440);
  mute.gain = 0.0f;
  const std::vector<float> s = ToneSynth::Render({mute}, kRate, 0.8f);
  // Scaling a silent mix up to its peak would divide by zero; a NaN sample fails this comparison
  // too.
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return v == 0.0f; }));
}

}  // namespace
}  // namespace ck
