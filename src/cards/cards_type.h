#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ck {

// The card kinds; the values are stored in the scene data, so they never change.
enum class CardsType : std::int32_t {
  None = 0,  // an empty slot
  CriticalDamage = 1,
  FragmentsArrows = 2,
  FireArrows = 3,
  IceArrows = 4,
  ShieldBraker = 5,
  ThroughtArrows = 6,
  Regeneration = 7,
  MaxHealth = 8,
  LightingBolt = 9,
  Brevno = 10,
  Mine = 11,
  BallLighting = 12,
};

// The twelve kinds a player can hold, in value order.
std::span<const CardsType> AllCardKinds();
// The enumerator's own name ("FireArrows"); tuning files and the command line use it.
std::string_view CardsTypeName(CardsType type);
// The kind of a name as CardsTypeName writes it; None is not a kind one can take.
std::optional<CardsType> ParseCardsType(std::string_view name);

}  // namespace ck
