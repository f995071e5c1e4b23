#pragma once

namespace ck {

// One layer of a synthesised effect: a waveform whose pitch glides from startHz to endHz,
// shaped by a rise, an exponential fall and a short fade at its end, so every layer
// starts and stops at silence (no clicks).
struct Tone {
  enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

  Wave wave = Wave::Sine;
  float startHz = 440.0f;
  float endHz = 440.0f;   // the glide is exponential: equal musical steps per second
  float delay = 0.0f;     // seconds after the effect's start
  float length = 0.2f;    // seconds, the fade included
  float attack = 0.005f;  // seconds of rise (raised cosine)
  float decay = 0.1f;     // time constant of the exponential fall after the rise, in seconds
  float gain = 1.0f;
  // One-pole low-pass, gliding like the pitch; 0 leaves the layer unfiltered. Noise gets
  // its colour from it.
  float lowPassStartHz = 0.0f;
  float lowPassEndHz = 0.0f;
  float highPassHz = 0.0f;  // removes rumble below it; 0 keeps everything
  // Amplitude wobble: a rolling log, a crackling fire.
  float tremoloHz = 0.0f;
  float tremoloDepth = 0.0f;  // 0 none, 1 the full swing
  // Pitch wobble in semitones.
  float vibratoHz = 0.0f;
  float vibratoSemitones = 0.0f;
};

}  // namespace ck
