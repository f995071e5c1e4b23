#include "platform/view/particle_effect.h"

#include <algorithm>

namespace ck {

void ParticleEffect::Rate(float perSecond) { rate_ = std::max(perSecond, 0.0f); }

void ParticleEffect::Lifetime(float seconds) { lifetime_ = std::max(seconds, 0.0f); }

void ParticleEffect::StartSize(float size) { startSize_ = std::max(size, 0.0f); }

void ParticleEffect::Duration(float seconds) { duration_ = std::max(seconds, 0.0f); }

void ParticleEffect::Play() {
  if (playing_) return;
  playing_ = true;
  playbackTime_ = 0.0f;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::OnEnable() {
  if (playOnAwake_) Play();
}

void ParticleEffect::Update() {
  if (!playing_) return;
  playbackTime_ += static_cast<float>(Time().deltaTime);
  if (!looping_ && playbackTime_ >= duration_ + lifetime_) playing_ = false;
}

void ParticleEffect::OnDisable() {
  playing_ = false;
  playbackTime_ = 0.0f;
}

}  // namespace ck
