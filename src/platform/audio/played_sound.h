#pragma once

#include <string>

#include "platform/base/game_time.h"
#include "platform/core/object_registry.h"

namespace ck {

// One sound started by an audio source, as the audio system hands it to its sink.
struct PlayedSound {
  std::string clip{};
  float volume = 1.0f;   // the source's volume times the play's own scale; the master applies on top
  bool oneShot = false;  // one-shots overlap; a plain play replaces the source's previous one
  bool loop = false;
  std::string source{};         // the source's object name, for logs and tests
  ObjectHandle sourceHandle{};  // which source, for stopping its sound
  Seconds time;                 // unscaled scene time of the play
};

}  // namespace ck
