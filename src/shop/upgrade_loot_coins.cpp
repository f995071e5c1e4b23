/*
 * Lets one registered item set the loot-coin factor and return it to 1 on destruction.
 */
#include "shop/upgrade_loot_coins.h"

#include "flow/money_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void UpgradeLootCoins::Awake() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    scene().Remove(gameObject());
  }
  _registered = instance.Get() == this;
}

void UpgradeLootCoins::LevelChanged() {
  if (money && _registered) money->LootFactor(GetValueLootCoin());
}

void UpgradeLootCoins::OnDestroy() {
  // A duplicate removed in Awake leaves the registered item's factor alone.
  if (money && _registered) money->LootFactor(1.0f);
}

}  // namespace ck
