/*
 * Registers the first item to wake as the shared instance and removes the game object of a later
 * one.
 */
#include "shop/upgrade_loot_coins.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace ck {

void UpgradeLootCoins::Awake() {
  if (!instance) {
    instance = this;
  } else if (instance.Get() != this) {
    scene().Remove(gameObject());
  }
}

}  // namespace ck
