/*
 * Checks the game's sounds one at a time, for length, loudness, quiet ends and repeatability, and
 * then in pairs, for a difference an ear would notice. Sounds are rendered by name at one shared
 * sample rate. The pair check boils each render down to a small fingerprint and compares those
 * instead of raw samples. One list of names drives both checks, and its length must match the
 * effect table's, so an added effect needs its name here too.
 */
#include "app/sound/sound_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ck {
namespace {

// Every name game code plays.
const char* const kGameSounds[] = {"shot",           "hit",    "head_hit", "burn",     "arrival", "win",
                                   "fall",           "button", "purchase", "level_up", "card",    "lightning",
                                   "ball_lightning", "mine",   "log",      "turret",   "kill"};

constexpr int kRate = 48000;

float Rms(const std::vector<float>& samples) {
  const double sum =
      std::accumulate(samples.begin(), samples.end(), 0.0, [](double total, float s) { return total + double(s) * s; });
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// What an ear tells apart first: how long, where the energy sits in time, and how it
// spreads over four bands (below 300 Hz, to 1.5 kHz, to 5 kHz, above).
struct Print {
  const char* name;
  float seconds = 0.0f;
  float energyCentreSeconds = 0.0f;
  float bands[4] = {};
};

Print PrintOf(const char* name) {
  const std::vector<float> s = SoundEffects::Render(name, kRate);
  Print print{name};
  print.seconds = static_cast<float>(s.size()) / kRate;
  const auto pole = [](float hz) { return 1.0f - std::exp(-2.0f * 3.14159265f * hz / kRate); };
  const float poles[3] = {pole(300), pole(1500), pole(5000)};
  float low[3] = {};
  double total = 0.0, timed = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Three one-pole low-passes run side by side, each moving a fixed share of the way to the new
    // sample: about 0.038 per sample for 300 Hz at 48 kHz.
    for (int b = 0; b < 3; ++b) low[b] += poles[b] * (s[i] - low[b]);
    // Subtracting neighbouring low-passes leaves the band between them; the four parts add up to
    // the sample again.
    const float parts[4] = {low[0], low[1] - low[0], low[2] - low[1], s[i] - low[2]};
    for (int b = 0; b < 4; ++b) print.bands[b] += parts[b] * parts[b];
    total += double(s[i]) * s[i];
    timed += double(s[i]) * s[i] * static_cast<double>(i) / kRate;
  }
  const float sum = print.bands[0] + print.bands[1] + print.bands[2] + print.bands[3];
  // The filters overlap, so band energies do not add up to `total`; dividing by their own sum
  // makes them shares of 1 and takes loudness out of the comparison.
  for (float& band : print.bands) band /= sum;
  print.energyCentreSeconds = static_cast<float>(timed / total);
  return print;
}

class GameSound : public testing::TestWithParam<const char*> {};

TEST_P(GameSound, IsShortAudibleAndStartsAndEndsInSilence) {
  const SoundEffects::Effect* effect = SoundEffects::Find(GetParam());
  // Fatal, because the peak check below reads through this pointer.
  ASSERT_NE(effect, nullptr);
  const std::vector<float> samples = SoundEffects::Render(GetParam(), kRate);
  const float seconds = static_cast<float>(samples.size()) / kRate;
  EXPECT_GE(seconds, 0.04f);
  EXPECT_LE(seconds, 1.0f);
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  EXPECT_NEAR(peak, effect->peak, 1e-4f);
  EXPECT_GT(Rms(samples), 0.02f);
  // A step from or to silence is a click: the first and last few samples are near zero.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_LT(std::abs(samples[i]), 0.01f) << "sample " << i;
    EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 0.01f) << "sample " << i << " from the end";
  }
  EXPECT_EQ(SoundEffects::Render(GetParam(), kRate), samples);  // seeded: the same on every start
}

INSTANTIATE_TEST_SUITE_P(Table, GameSound, testing::ValuesIn(kGameSounds),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(SoundEffects, NoTwoSoundAlike) {
  std::vector<Print> prints;
  for (const char* name : kGameSounds) prints.push_back(PrintOf(name));
  for (std::size_t i = 0; i < prints.size(); ++i) {
    for (std::size_t j = i + 1; j < prints.size(); ++j) {
      const Print& a = prints[i];
      const Print& b = prints[j];
      float spread = 0.0f;
      for (int band = 0; band < 4; ++band) spread += std::abs(a.bands[band] - b.bands[band]);
      // One clear difference is enough. Band spread runs from 0 to 2, and length is judged
      // relative to the longer sound: 0.30 s against 0.34 s passes (0.04 > 0.034), 0.30 s against
      // 0.33 s does not.
      const bool apart = spread > 0.2f || std::abs(a.seconds - b.seconds) > 0.1f * std::max(a.seconds, b.seconds) ||
                         std::abs(a.energyCentreSeconds - b.energyCentreSeconds) > 0.05f;
      EXPECT_TRUE(apart) << a.name << " and " << b.name << " are too alike";
    }
  }
}

TEST(SoundEffects, AnUnknownNameHasNoSound) {
  EXPECT_EQ(SoundEffects::Find("trumpet"), nullptr);
  EXPECT_TRUE(SoundEffects::Render("trumpet", kRate).empty());
  // Catches an effect that is in the table but not in the list above, which the other tests would
  // never play.
  EXPECT_EQ(SoundEffects::All().size(), std::size(kGameSounds));
}

}  // namespace
}  // namespace ck
