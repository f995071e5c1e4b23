#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace ck {

// A sound emitter on an object. Only a shown, enabled source plays; hiding it stops its
// plain play (one-shots run out on their own).
class AudioSource : public Behaviour<AudioSource> {
 public:
  const std::string& Clip() const { return clip_; }
  void Clip(std::string clip) { clip_ = std::move(clip); }
  // Kept within [0, 1].
  float Volume() const { return volume_; }
  void Volume(float volume);
  bool Loop() const { return loop_; }
  void Loop(bool loop) { loop_ = loop; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void PlayOnAwake(bool play) { playOnAwake_ = play; }

  // Plays the clip, replacing what this source played before with Play.
  void Play();
  void Stop();
  // Plays once on top of whatever is playing: shots in quick succession overlap.
  void PlayOneShot();
  void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay(const std::string& clip) const;
  void Send(const std::string& clip, float volumeScale, bool oneShot);

  std::string clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = false;
};

}  // namespace ck
