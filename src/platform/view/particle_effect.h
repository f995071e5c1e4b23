#pragma once

#include "platform/base/color.h"
#include "platform/base/game_time.h"
#include "platform/core/behaviour.h"

namespace ck {

// A particle emitter as the renderer sees it: whether it plays, for how long it has, and
// how it emits. While playing it emits Rate particles a second for its Duration (or
// for ever when looping); it is playing until Stop, or until the last particle of a
// non-looping run has lived its Lifetime. Playback follows game time, so a pause freezes
// it. Hiding the object stops and clears it.
class ParticleEffect : public Behaviour<ParticleEffect> {
 public:
  float Rate() const { return rate_; }
  void Rate(float perSecond);
  Seconds Lifetime() const { return lifetime_; }
  void Lifetime(Seconds lifetime);
  Color StartColor() const { return startColor_; }
  void StartColor(Color color) { startColor_ = color; }
  float StartSize() const { return startSize_; }
  void StartSize(float size);
  Seconds Duration() const { return duration_; }
  void Duration(Seconds duration);
  bool Looping() const { return looping_; }
  void Looping(bool looping) { looping_ = looping; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void PlayOnAwake(bool play) { playOnAwake_ = play; }

  // Starts from the beginning unless it is already playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && (looping_ || playbackTime_ < duration_); }
  // Game time since Play.
  Seconds PlaybackTime() const { return playbackTime_; }

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  float rate_ = 10.0f;
  Seconds lifetime_{1.0};
  Color startColor_ = Color::White();
  float startSize_ = 1.0f;
  Seconds duration_{1.0};
  bool looping_ = true;
  bool playOnAwake_ = false;
  bool playing_ = false;
  Seconds playbackTime_;
};

}  // namespace ck
