#pragma once

#include <cstdint>
#include <deque>

#include "platform/audio/audio_sink.h"
#include "platform/audio/played_sound.h"
#include "platform/core/scene_system.h"

namespace ck {

class Scene;

// The scene's sound output: the master volume, and what the audio sources played. It
// records every play (the last kRecordLimit of them), which is all a headless run needs,
// and passes each to the app's sink when one is set.
class Audio : public SceneSystem {
 public:
  static constexpr std::size_t kRecordLimit = 1024;

  explicit Audio(Scene& /*scene*/) {}

  float MasterVolume() const { return masterVolume_; }
  // Clamped to [0, 1]; a value that is not a number is ignored with a warning.
  void MasterVolume(float volume);
  // The player's sound-effects switch: while off, plays are recorded but not handed to
  // the sink. The app stops what is playing when it goes off.
  bool EffectsOn() const { return effectsOn_; }
  void EffectsOn(bool on) { effectsOn_ = on; }

  void UseSink(AudioSink* sink) { sink_ = sink; }

  void Play(const PlayedSound& sound);
  void Stop(ObjectHandle source);

  const std::deque<PlayedSound>& Played() const { return played_; }
  std::uint64_t PlayCount() const { return playCount_; }
  void ClearRecord() { played_.clear(); }

 private:
  float masterVolume_ = 1.0f;
  bool effectsOn_ = true;
  AudioSink* sink_ = nullptr;
  std::deque<PlayedSound> played_;
  std::uint64_t playCount_ = 0;
};

}  // namespace ck
