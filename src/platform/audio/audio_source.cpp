/*
 * Turns a source's settings into plays on the scene's Audio system. Both kinds of play must pass
 * CanPlay before Send; only the plain one first stops what the object's handle has playing.
 * Enabling may start a plain play, and disabling stops it.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void AudioSource::Volume(float volume) { volume_ = std::isnan(volume) ? volume_ : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  // Checked before the stop, so a refused play leaves the current sound alone.
  if (!CanPlay(clip_)) return;
  scene().System<Audio>().Stop(gameObject().Handle());
  Send(clip_, 1.0f, false);
}

void AudioSource::Stop() { scene().System<Audio>().Stop(gameObject().Handle()); }

void AudioSource::PlayOneShot() { PlayOneShot(clip_); }

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  if (CanPlay(clip)) Send(clip, volumeScale, true);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanPlay(const std::string& clip) const {
  if (!IsActiveAndEnabled()) {
    Log::Warning("sound not played: the audio source on \"" + gameObject().Name() + "\" is hidden or disabled");
    return false;
  }
  if (clip.empty()) {
    Log::Warning("sound not played: the audio source on \"" + gameObject().Name() + "\" has no clip");
    return false;
  }
  return true;
}

void AudioSource::Send(const std::string& clip, float volumeScale, bool oneShot) {
  Audio& audio = scene().System<Audio>();
  // A negative scale counts as 0, but one above 1 is kept: volume 0.5 at scale 3 sends 1.5.
  audio.Play(clip, volume_ * std::max(volumeScale, 0.0f), oneShot, oneShot ? false : loop_, gameObject().Name(),
             gameObject().Handle(), Time().unscaledTime);
}

}  // namespace ck
