#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class RisingText;
class Scrope;
struct PlayerHit;

// A number rising from each of the player's hits: the damage the hit dealt, larger and in
// another colour when it was critical. The numbers are a small pool used in turn, so a
// volley reuses the oldest.
class HitNumbers : public Behaviour<HitNumbers> {
 public:
  static constexpr Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color kCritical{1.0f, 0.42f, 0.12f, 1.0f};
  static constexpr float kCriticalSize = 1.6f;  // times the plain number's font size

  Ref<Scrope> crossbow;  // projects with the view in use
  std::vector<Ref<RisingText>> numbers;
  float fontSize = 34.0f;  // a plain number's

  void Show(const PlayerHit& hit);
  // The damage as the number reads: whole, but a blow below one keeps its first decimal.
  static std::string Text(float damage);

 private:
  std::size_t _next = 0;
};

}  // namespace ck
