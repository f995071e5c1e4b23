#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/color.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class ParticleEffect;
struct PlayerHit;

// A short puff where each of the player's arrows goes in, brighter on a head. The puffs
// are a small pool of one-shot effects used in turn.
class HitPuffs : public Behaviour<HitPuffs> {
 public:
  static constexpr Color kBody{0.95f, 0.90f, 0.80f, 1.0f};
  static constexpr Color kHead{1.0f, 0.85f, 0.25f, 1.0f};

  std::vector<Ref<ParticleEffect>> puffs;

  void Show(const PlayerHit& hit);

 private:
  std::size_t _next = 0;
};

}  // namespace ck
