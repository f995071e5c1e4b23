/*
 * Records sounds as they are played and forwards them to the sink when there is one.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace ck {

void Audio::MasterVolume(float volume) {
  // std::clamp would let NaN through, since its comparisons are all false.
  if (std::isnan(volume)) {
    Log::Warning("master volume ignored: not a number");
    return;
  }
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::Play(const PlayedSound& sound) {
  ++playCount_;
  played_.push_back(sound);
  // The 1025th play drops the oldest record, while playCount_ goes on counting.
  if (played_.size() > kRecordLimit) played_.pop_front();
  if (sink_ && effectsOn_) sink_->Play(sound);
}

// Ignores the effects switch, so sounds already started can still be stopped after it goes off.
void Audio::Stop(ObjectHandle source) {
  if (sink_) sink_->Stop(source);
}

}  // namespace ck
