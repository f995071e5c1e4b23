/*
 * Places a copy of a template sphere between two points and hands it the menu to open. SphereGroup
 * adds a test of the third card slot, which a direct call to Spawn skips.
 */
#include "cards/spawn_sphere_bonus.h"

#include "cards/card.h"
#include "cards/card_manager.h"
#include "cards/upgrades_cards.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace ck {

namespace {
constexpr int kUpgradeLimit = 40;
}  // namespace

void SpawnSphereBonus::SphereGroup() {
  if (cardManager && cardManager->_mainMaps.size() > 2 && cardManager->_mainMaps[2] != CardsType::None) Spawn();
}

void SpawnSphereBonus::Spawn() {
  if (_upgradesCards && _upgradesCards->CountUpgrade >= kUpgradeLimit) return;
  if (!Sphere || !point1 || !point2) return;
  const glm::vec3 first = point1->Position();
  const glm::vec3 second = point2->Position();
  // Points (1, 0, 2) and (5, 3, 8) give x 1, y 3 and a z from 2 to 8.
  const glm::vec3 position{first.x, second.y, scene().Rng().Range(first.z, second.z)};
  GameObject& copy = scene().Instantiate(Sphere->gameObject(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (Card* card = copy.GetComponent<Card>()) card->rewardedCardsMenu = rewardedCardsMenu;
}

}  // namespace ck
