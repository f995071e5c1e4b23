#include "app/sound/sound_effects.h"

#include <algorithm>

#include "app/sound/tone_synth.h"

namespace ck {

namespace {

using W = Tone::Wave;

// Notes used by the jingles.
constexpr float kC4 = 261.63f, kEb4 = 311.13f, kG4 = 392.0f, kC5 = 523.25f, kE5 = 659.25f, kG5 = 783.99f, kB5 = 987.77f,
                kC6 = 1046.5f, kE6 = 1318.5f, kG6 = 1567.98f;

Tone Layer(W wave, float startHz, float endHz, float delay, float length, float attack, float decay, float gain) {
  Tone tone;
  tone.wave = wave;
  tone.startHz = startHz;
  tone.endHz = endHz;
  tone.delay = delay;
  tone.length = length;
  tone.attack = attack;
  tone.decay = decay;
  tone.gain = gain;
  return tone;
}

Tone Filtered(Tone tone, float lowStartHz, float lowEndHz, float highHz = 0.0f) {
  tone.lowPassStartHz = lowStartHz;
  tone.lowPassEndHz = lowEndHz;
  tone.highPassHz = highHz;
  return tone;
}

Tone Tremolo(Tone tone, float hz, float depth) {
  tone.tremoloHz = hz;
  tone.tremoloDepth = depth;
  return tone;
}

Tone Vibrato(Tone tone, float hz, float semitones) {
  tone.vibratoHz = hz;
  tone.vibratoSemitones = semitones;
  return tone;
}

// A short bright note of a jingle.
Tone Note(W wave, float hz, float delay, float length, float decay, float gain) {
  return Layer(wave, hz, hz, delay, length, 0.004f, decay, gain);
}

std::vector<SoundEffects::Effect> MakeTable() {
  return {
      // The bow string snaps back: a plucked low string, the stock's thump, the release.
      {"shot",
       0.75f,
       {Filtered(Layer(W::Pluck, 196.0f, 196.0f, 0.0f, 0.35f, 0.002f, 0.11f, 0.8f), 3200.0f, 1200.0f),
        Layer(W::Triangle, 98.0f, 78.0f, 0.0f, 0.22f, 0.002f, 0.06f, 0.4f),
        Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.08f, 0.001f, 0.02f, 0.45f), 4000.0f, 800.0f),
        Filtered(Layer(W::Noise, 0, 0, 0.01f, 0.25f, 0.03f, 0.08f, 0.15f), 6000.0f, 2000.0f, 1500.0f)}},
      // A dull thwock into the body.
      {"hit",
       0.7f,
       {Layer(W::Sine, 180.0f, 70.0f, 0.0f, 0.18f, 0.002f, 0.05f, 1.0f),
        Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.1f, 0.001f, 0.025f, 0.6f), 1800.0f, 400.0f)}},
      // A crisp crack with a ringing ping on top: unmistakably better than a body hit.
      {"head_hit",
       0.75f,
       {Layer(W::Sine, 900.0f, 520.0f, 0.0f, 0.26f, 0.002f, 0.07f, 0.6f),
        Layer(W::Triangle, 1800.0f, 1400.0f, 0.0f, 0.2f, 0.002f, 0.05f, 0.3f),
        Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.06f, 0.0005f, 0.015f, 0.7f), 6000.0f, 2000.0f, 800.0f),
        Layer(W::Sine, 220.0f, 90.0f, 0.0f, 0.15f, 0.002f, 0.04f, 0.6f)}},
      // A kill: a low knock under a quick falling chirp, heard apart from any hit.
      {"kill",
       0.7f,
       {Layer(W::Square, 660.0f, 220.0f, 0.0f, 0.16f, 0.002f, 0.05f, 0.35f),
        Layer(W::Sine, 140.0f, 60.0f, 0.0f, 0.22f, 0.002f, 0.07f, 0.9f),
        Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.05f, 0.001f, 0.012f, 0.4f), 3000.0f, 800.0f)}},
      // Catching fire: a soft whoosh with crackles.
      {"burn",
       0.6f,
       {Tremolo(Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.45f, 0.06f, 0.25f, 0.8f), 1200.0f, 3000.0f, 200.0f), 23.0f,
                0.5f),
        Tremolo(Filtered(Layer(W::Noise, 0, 0, 0.02f, 0.4f, 0.02f, 0.2f, 0.3f), 5000.0f, 5000.0f, 2500.0f), 37.0f,
                0.8f),
        Layer(W::Sine, 120.0f, 90.0f, 0.0f, 0.3f, 0.04f, 0.15f, 0.2f)}},
      // The keep is struck: a heavy thud and a low two-note warning.
      {"arrival",
       0.8f,
       {Layer(W::Sine, 110.0f, 45.0f, 0.0f, 0.3f, 0.002f, 0.09f, 1.0f),
        Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.2f, 0.001f, 0.05f, 0.5f), 900.0f, 200.0f),
        Filtered(Note(W::Square, 233.08f, 0.05f, 0.18f, 0.2f, 0.35f), 1200.0f, 1200.0f),
        Filtered(Note(W::Square, 174.61f, 0.22f, 0.22f, 0.2f, 0.35f), 1000.0f, 1000.0f)}},
      // A rising major arpeggio that rings out.
      {"win",
       0.7f,
       {Note(W::Triangle, kC5, 0.0f, 0.18f, 0.12f, 0.6f), Note(W::Triangle, kE5, 0.1f, 0.18f, 0.12f, 0.6f),
        Note(W::Triangle, kG5, 0.2f, 0.18f, 0.12f, 0.6f),
        Vibrato(Note(W::Triangle, kC6, 0.3f, 0.45f, 0.25f, 0.6f), 5.0f, 0.15f),
        Note(W::Sine, 2.0f * kC6, 0.3f, 0.4f, 0.15f, 0.15f)}},
      // A falling minor line that sinks at its end.
      {"fall",
       0.7f,
       {Filtered(Note(W::Saw, kG4, 0.0f, 0.2f, 0.15f, 0.5f), 1500.0f, 1500.0f),
        Filtered(Note(W::Saw, kEb4, 0.17f, 0.2f, 0.15f, 0.5f), 1500.0f, 1500.0f),
        Vibrato(Filtered(Layer(W::Saw, kC4, 246.0f, 0.34f, 0.5f, 0.004f, 0.3f, 0.5f), 1500.0f, 600.0f), 5.0f, 0.2f),
        Layer(W::Sine, kC4 / 2.0f, 123.0f, 0.34f, 0.5f, 0.004f, 0.3f, 0.4f)}},
      // A short soft tick.
      {"button",
       0.45f,
       {Layer(W::Sine, 1400.0f, 900.0f, 0.0f, 0.05f, 0.001f, 0.015f, 0.8f),
        Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.02f, 0.0005f, 0.004f, 0.3f), 8000.0f, 8000.0f, 3000.0f)}},
      // Two bright coin notes.
      {"purchase",
       0.6f,
       {Filtered(Note(W::Square, kB5, 0.0f, 0.09f, 0.2f, 0.4f), 5000.0f, 5000.0f),
        Filtered(Note(W::Square, kE6, 0.08f, 0.35f, 0.15f, 0.4f), 5000.0f, 5000.0f),
        Note(W::Sine, 2.0f * kE6, 0.08f, 0.3f, 0.1f, 0.15f)}},
      // A rising sweep under a quick arpeggio: something got better.
      {"level_up",
       0.7f,
       {Vibrato(Layer(W::Sine, 300.0f, 1200.0f, 0.0f, 0.35f, 0.03f, 0.5f, 0.3f), 7.0f, 0.3f),
        Note(W::Triangle, kC5, 0.0f, 0.12f, 0.1f, 0.5f), Note(W::Triangle, kG5, 0.08f, 0.12f, 0.1f, 0.5f),
        Note(W::Triangle, kC6, 0.16f, 0.12f, 0.1f, 0.5f), Note(W::Triangle, kG6, 0.24f, 0.4f, 0.2f, 0.5f),
        Note(W::Sine, 2.0f * kG6, 0.24f, 0.35f, 0.12f, 0.12f)}},
      // A card flips over: a brushed whoosh and a soft chime.
      {"card",
       0.5f,
       {Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.15f, 0.04f, 0.06f, 0.5f), 2000.0f, 5000.0f, 600.0f),
        Layer(W::Sine, 880.0f, 1320.0f, 0.03f, 0.25f, 0.01f, 0.08f, 0.4f)}},
      // A bright crack, then thunder rolling away.
      {"lightning",
       0.9f,
       {Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.12f, 0.001f, 0.03f, 0.9f), 9000.0f, 3000.0f),
        Tremolo(Filtered(Layer(W::Noise, 0, 0, 0.02f, 0.55f, 0.02f, 0.25f, 0.8f), 600.0f, 150.0f), 13.0f, 0.5f),
        Filtered(Layer(W::Saw, 70.0f, 40.0f, 0.0f, 0.4f, 0.005f, 0.15f, 0.3f), 300.0f, 300.0f)}},
      // A buzzing, wavering electric hum.
      {"ball_lightning",
       0.6f,
       {Tremolo(Vibrato(Filtered(Layer(W::Saw, 220.0f, 220.0f, 0.0f, 0.45f, 0.03f, 0.3f, 0.5f), 4000.0f, 4000.0f), 9.0f,
                        0.4f),
                18.0f, 0.4f),
        Vibrato(Filtered(Layer(W::Square, 330.0f, 330.0f, 0.0f, 0.45f, 0.03f, 0.3f, 0.25f), 3000.0f, 3000.0f), 11.0f,
                0.3f),
        Tremolo(Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.4f, 0.02f, 0.2f, 0.35f), 7000.0f, 7000.0f, 3000.0f), 31.0f,
                0.9f)}},
      // An explosion: a deep boom under a burst of noise that darkens.
      {"mine",
       0.9f,
       {Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.7f, 0.002f, 0.22f, 1.0f), 2500.0f, 200.0f),
        Layer(W::Sine, 90.0f, 28.0f, 0.0f, 0.5f, 0.002f, 0.18f, 0.9f),
        Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.08f, 0.001f, 0.02f, 0.4f), 8000.0f, 8000.0f, 2000.0f)}},
      // A heavy log rolling: low rumble that swells with each turn.
      {"log",
       0.75f,
       {Tremolo(Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.7f, 0.08f, 0.6f, 0.9f), 400.0f, 250.0f, 40.0f), 6.0f, 0.6f),
        Tremolo(Layer(W::Sine, 55.0f, 48.0f, 0.0f, 0.7f, 0.08f, 0.5f, 0.5f), 6.0f, 0.5f),
        Layer(W::Triangle, 82.0f, 70.0f, 0.0f, 0.6f, 0.05f, 0.4f, 0.2f)}},
      // A mechanical shot: a click and a short falling zap.
      {"turret",
       0.6f,
       {Filtered(Layer(W::Square, 1100.0f, 350.0f, 0.0f, 0.1f, 0.001f, 0.04f, 0.5f), 4000.0f, 4000.0f),
        Filtered(Layer(W::Noise, 0, 0, 0.0f, 0.04f, 0.0005f, 0.01f, 0.6f), 5000.0f, 5000.0f, 1000.0f),
        Layer(W::Sine, 160.0f, 90.0f, 0.0f, 0.08f, 0.001f, 0.03f, 0.5f)}},
  };
}

}  // namespace

const std::vector<SoundEffects::Effect>& SoundEffects::All() {
  static const std::vector<Effect> table = MakeTable();
  return table;
}

const SoundEffects::Effect* SoundEffects::Find(std::string_view name) {
  const auto& table = All();
  const auto found = std::find_if(table.begin(), table.end(), [&](const Effect& e) { return e.name == name; });
  return found == table.end() ? nullptr : &*found;
}

std::vector<float> SoundEffects::Render(std::string_view name, int sampleRate) {
  const Effect* effect = Find(name);
  if (!effect) return {};
  return ToneSynth::Render(effect->tones, sampleRate, effect->peak);
}

}  // namespace ck
