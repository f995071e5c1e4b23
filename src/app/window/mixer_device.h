#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/audio/audio_sink.h"

struct Mix_Chunk;

namespace ck {

class Audio;

// The sound card through SDL2_mixer: the game's effects, synthesised once when the device
// opens, played on a pool of mixer channels. It receives the plays from the Audio system
// (as its sink) and follows the master volume and the effects switch each frame.
class MixerDevice : public AudioSink {
 public:
  static constexpr int kChannels = 32;

  // Null, with a warning, when no audio device can be opened: the game then runs silent.
  static std::unique_ptr<MixerDevice> Open();
  ~MixerDevice() override;
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  void Play(const PlayedSound& sound) override;
  void Stop(ObjectHandle source) override;

  // Applies the master volume and the effects switch; switching effects off silences
  // what is playing.
  void Sync(const Audio& audio);
  // Holds every channel where it is (the window lost focus) or lets them go on.
  void Pause(bool paused);

 private:
  struct PlainPlay {
    int channel;
    Mix_Chunk* chunk;
  };

  MixerDevice() = default;
  bool LoadEffects(int sampleRate);
  int FreeChannel() const;
  static std::uint64_t Key(ObjectHandle source) { return (std::uint64_t{source.slot} << 32) | source.generation; }

  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::map<std::uint64_t, PlainPlay> plainPlays_;  // by source
  std::set<std::string, std::less<>> unknownNames_;
  int masterVolume_ = -1;
  bool effectsOn_ = true;
  bool paused_ = false;
};

}  // namespace ck
