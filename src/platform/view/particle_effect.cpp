/*
 * Keeps the playback clock of an emitter. Enabling may start it, Update advances it by the frame's
 * delta time and ends a finished run, and disabling stops and rewinds it.
 */
#include "platform/view/particle_effect.h"

#include <algorithm>

namespace ck {

void ParticleEffect::Rate(float perSecond) { rate_ = std::max(perSecond, 0.0f); }

void ParticleEffect::Lifetime(Seconds lifetime) { lifetime_ = std::max(lifetime, Seconds{}); }

void ParticleEffect::StartSize(float size) { startSize_ = std::max(size, 0.0f); }

void ParticleEffect::Duration(Seconds duration) { duration_ = std::max(duration, Seconds{}); }

void ParticleEffect::Play() {
  if (playing_) return;
  playing_ = true;
  playbackTime_ = Seconds{};
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::OnEnable() {
  if (playOnAwake_) Play();
}

void ParticleEffect::Update() {
  if (!playing_) return;
  playbackTime_ += Time().deltaTime;
  // With a duration and lifetime of 1 s each, emission ends at 1 s and playing at 2 s.
  if (!looping_ && playbackTime_ >= duration_ + lifetime_) playing_ = false;
}

void ParticleEffect::OnDisable() {
  playing_ = false;
  playbackTime_ = Seconds{};
}

}  // namespace ck
