#pragma once

#include "platform/audio/played_sound.h"
#include "platform/core/object_registry.h"

namespace ck {

// Where sounds go: the app's audio device. Without one, the audio system only records.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void Play(const PlayedSound& sound) = 0;
  // Stops the plain (not one-shot) sound of a source.
  virtual void Stop(ObjectHandle source) = 0;
};

}  // namespace ck
