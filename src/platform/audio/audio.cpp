/*
 * Writes each play into the next slot of a fixed ring, then hands that same entry to the sink if
 * one is set and effects are on. Played() unrolls the ring into a copy. The play count runs on
 * through ClearRecord.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace ck {

void Audio::MasterVolume(float volume) {
  // Tested first because clamp would let a NaN through: its comparisons with the bounds are both
  // false.
  if (std::isnan(volume)) {
    Log::Warning("master volume ignored: not a number");
    return;
  }
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::Play(std::string_view clip, float volume, bool oneShot, bool loop, std::string_view source,
                 ObjectHandle sourceHandle, Seconds time) {
  ++playCount_;
  if (record_.empty()) {  // the whole ring at the first play, its names' room with it
    record_.resize(kRecordLimit);
    for (PlayedSound& entry : record_) {
      entry.clip.reserve(kNameRoom);
      entry.source.reserve(kNameRoom);
    }
  }
  PlayedSound* entry = &record_[next_];
  next_ = (next_ + 1) % kRecordLimit;
  recorded_ = std::min(recorded_ + 1, kRecordLimit);
  entry->clip.assign(clip);
  entry->volume = volume;
  entry->oneShot = oneShot;
  entry->loop = loop;
  entry->source.assign(source);
  entry->sourceHandle = sourceHandle;
  entry->time = time;
  if (sink_ && effectsOn_) sink_->Play(*entry);
}

void Audio::Play(const PlayedSound& sound) {
  Play(sound.clip, sound.volume, sound.oneShot, sound.loop, sound.source, sound.sourceHandle, sound.time);
}

std::vector<PlayedSound> Audio::Played() const {
  std::vector<PlayedSound> played;
  played.reserve(recorded_);
  // Adding kRecordLimit keeps the unsigned subtraction from wrapping: with next_ 2 and recorded_
  // 5, (2 + 1024 - 5) % 1024 starts at 1021.
  const std::size_t oldest = (next_ + kRecordLimit - recorded_) % kRecordLimit;
  for (std::size_t i = 0; i < recorded_; ++i) played.push_back(record_[(oldest + i) % kRecordLimit]);
  return played;
}

void Audio::ClearRecord() {
  // The entries stay, so later plays reuse their strings' memory.
  recorded_ = 0;
  next_ = 0;
}

void Audio::Stop(ObjectHandle source) {
  if (sink_) sink_->Stop(source);
}

}  // namespace ck
