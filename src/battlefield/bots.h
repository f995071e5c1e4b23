#pragma once

#include "platform/core/ref.h"

namespace ck {

class Sticman;

// One entry of a wave group: `count` copies of the enemy template `bot`.
struct Bots {
  Ref<Sticman> bot;
  int count = 0;
};

}  // namespace ck
