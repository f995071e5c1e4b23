/*
 * Translates between card kinds and their names.
 */
#include "cards/cards_type.h"

#include <array>

namespace ck {

namespace {

constexpr std::array<CardsType, 12> kKinds = {
    CardsType::CriticalDamage, CardsType::FragmentsArrows, CardsType::FireArrows,   CardsType::IceArrows,
    CardsType::ShieldBraker,   CardsType::ThroughtArrows,  CardsType::Regeneration, CardsType::MaxHealth,
    CardsType::LightingBolt,   CardsType::Brevno,          CardsType::Mine,         CardsType::BallLighting,
};

// Indexed by the kind's value, so None stays at 0 and the order must follow the enumeration.
constexpr std::array<std::string_view, 13> kNames = {
    "None",         "CriticalDamage", "FragmentsArrows", "FireArrows", "IceArrows", "ShieldBraker", "ThroughtArrows",
    "Regeneration", "MaxHealth",      "LightingBolt",    "Brevno",     "Mine",      "BallLighting",
};

}  // namespace

std::span<const CardsType> AllCardKinds() { return kKinds; }

std::string_view CardsTypeName(CardsType type) {
  // A negative value turns into a huge index, so it too falls back to None.
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view("None");
}

std::optional<CardsType> ParseCardsType(std::string_view name) {
  // Searches kKinds, which lacks None, so the name None gives nullopt like an unknown one.
  for (CardsType kind : kKinds) {
    if (CardsTypeName(kind) == name) return kind;
  }
  return std::nullopt;
}

}  // namespace ck
