#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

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
  static constexpr std::size_t kNameRoom = 48;  // characters a record entry's clip and source hold ahead

  explicit Audio(Scene& /*scene*/) {}

  float MasterVolume() const { return masterVolume_; }
  // Clamped to [0, 1]; a value that is not a number is ignored with a warning.
  void MasterVolume(float volume);
  // The player's sound-effects switch: while off, plays are recorded but not handed to
  // the sink. The app stops what is playing when it goes off.
  bool EffectsOn() const { return effectsOn_; }
  void EffectsOn(bool on) { effectsOn_ = on; }

  void UseSink(AudioSink* sink) { sink_ = sink; }

  // Records the play in place (a full record's oldest entry and its strings' memory are
  // reused, so a play allocates nothing once the record is full) and passes it on.
  void Play(std::string_view clip, float volume, bool oneShot, bool loop, std::string_view source,
            ObjectHandle sourceHandle, Seconds time);
  void Play(const PlayedSound& sound);
  void Stop(ObjectHandle source);

  // The recorded plays, oldest first.
  std::vector<PlayedSound> Played() const;
  std::uint64_t PlayCount() const { return playCount_; }
  void ClearRecord();

 private:
  float masterVolume_ = 1.0f;
  bool effectsOn_ = true;
  AudioSink* sink_ = nullptr;
  std::vector<PlayedSound> record_;  // a ring of kRecordLimit entries, made at the first play
  std::size_t next_ = 0;             // where the next play is written
  std::size_t recorded_ = 0;         // the latest plays held, up to kRecordLimit
  std::uint64_t playCount_ = 0;
};

}  // namespace ck
