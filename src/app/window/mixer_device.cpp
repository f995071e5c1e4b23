#include "app/window/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "app/sound/sound_effects.h"
#include "app/sound/wave_file.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"

namespace ck {

namespace {
constexpr int kSampleRate = 48000;
// About 21 ms at 48 kHz: short enough that a shot sounds with its frame.
constexpr int kBufferFrames = 1024;
// Effects that overlap add up in the mixer; this keeps a volley of them from clipping.
constexpr float kHeadroom = 0.5f;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing silent");
    return nullptr;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    Log::Warning(std::string("audio: cannot open the sound device (") + Mix_GetError() + "); playing silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerDevice> device(new MixerDevice());
  int rate = kSampleRate;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kChannels);
  if (!device->LoadEffects(rate)) return nullptr;
  Log::Info(std::string("audio: ") + SDL_GetCurrentAudioDriver() + " at " + std::to_string(rate) + " Hz, " +
            std::to_string(device->chunks_.size()) + " effects");
  return device;
}

MixerDevice::~MixerDevice() {
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Rendered at the device's own rate, so the mixer converts only the sample format.
bool MixerDevice::LoadEffects(int sampleRate) {
  for (const SoundEffects::Effect& effect : SoundEffects::All()) {
    std::vector<float> samples = SoundEffects::Render(effect.name, sampleRate);
    for (float& sample : samples) sample *= kHeadroom;
    const std::vector<std::uint8_t> wave = WaveFile::Pcm16(samples, sampleRate);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    if (!chunk) {
      Log::Warning("audio: cannot load the \"" + effect.name + "\" effect (" + Mix_GetError() + "); playing silent");
      return false;
    }
    chunks_.emplace(effect.name, chunk);
  }
  return true;
}

void MixerDevice::Play(const PlayedSound& sound) {
  const auto found = chunks_.find(sound.clip);
  if (found == chunks_.end()) {
    if (unknownNames_.insert(sound.clip).second)
      Log::Warning("audio: no sound effect is called \"" + sound.clip + "\" (played by \"" + sound.source + "\")");
    return;
  }
  if (!effectsOn_) return;
  // The volume goes on the channel before it starts, so no sample plays at the last one's.
  const int channel = FreeChannel();
  Mix_Volume(channel, MixerVolume(sound.volume));
  if (Mix_PlayChannel(channel, found->second, sound.loop ? -1 : 0) < 0) return;
  if (paused_) Mix_Pause(channel);
  if (!sound.oneShot) plainPlays_[Key(sound.sourceHandle)] = {channel, found->second};
}

void MixerDevice::Stop(ObjectHandle source) {
  const auto found = plainPlays_.find(Key(source));
  if (found == plainPlays_.end()) return;
  const PlainPlay play = found->second;
  plainPlays_.erase(found);
  // The channel may since have gone to another sound.
  if (Mix_Playing(play.channel) && Mix_GetChunk(play.channel) == play.chunk) Mix_HaltChannel(play.channel);
}

void MixerDevice::Sync(const Audio& audio) {
  if (effectsOn_ && !audio.EffectsOn()) {
    Mix_HaltChannel(-1);
    plainPlays_.clear();
  }
  effectsOn_ = audio.EffectsOn();
  const int volume = MixerVolume(audio.MasterVolume());
  if (volume != masterVolume_) Mix_MasterVolume(volume);
  masterVolume_ = volume;
}

void MixerDevice::Pause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

// A free channel, else the one that has played longest: a new shot matters more than the
// tail of an old one.
int MixerDevice::FreeChannel() const {
  const int free = Mix_GroupAvailable(-1);
  if (free >= 0) return free;
  const int oldest = Mix_GroupOldest(-1);
  return oldest >= 0 ? oldest : 0;
}

}  // namespace ck
