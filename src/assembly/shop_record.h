#pragma once

#include "platform/core/ref.h"

namespace ck {

class Button;
class GameObject;
class MainUpgradeManager;
class UpgradeDamage;
class UpgradeSpeed;

// The shop and its quick items (the shop assembly's).
// What others wire to, read in their wire phase (AssemblyContext::Of), and what the app
// sees of the built scene (BattleScene).
struct ShopRecord {
  Ref<UpgradeDamage> quickDamage;
  Ref<UpgradeSpeed> quickSpeed;
  Ref<MainUpgradeManager> shop;
  Ref<GameObject> shopScreen;
  Ref<Button> shopButton;       // on the menu
  Ref<Button> endShopButton;    // on the run's earnings: clears the run, then opens the shop
  Ref<Button> shopCloseButton;  // back to the menu
};

}  // namespace ck
