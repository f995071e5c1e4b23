#pragma once

#include <string>

#include "assembly/subsystem_assembly.h"
#include "platform/core/ref.h"

namespace ck {

class AdUpgrade;
class GameObject;
class ShopScreen;
class Transform;
class UpgradeDamage;
class UpgradeHealth;
class UpgradeItem;
class UpgradeLootCoins;
class UpgradeSpeed;
struct QuickItemTuning;
struct ShopRowTuning;

// The shop: the four quick items, the five tracks and their controller, and the shop
// screen that lists them all, opened from the menu and from the end of a run.
class ShopAssembly : public SubsystemAssemblyOf<ShopRecord> {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;

 private:
  void CreateQuickItems(AssemblyContext& context);
  template <class Item>
  Item& MakeQuickItem(AssemblyContext& context, const std::string& name, const QuickItemTuning& tuning);
  void CreateTracks(AssemblyContext& context);
  void CreateScreen(AssemblyContext& context);
  void MakeRow(AssemblyContext& context, Transform& list, const ShopRowTuning& tuning, int index);
  UpgradeItem* QuickItem(const std::string& name) const;

  Ref<GameObject> quickItems_;
  Ref<UpgradeDamage> damage_;
  Ref<UpgradeHealth> health_;
  Ref<UpgradeSpeed> speed_;
  Ref<UpgradeLootCoins> lootCoins_;
  Ref<GameObject> tracks_;
  Ref<ShopScreen> screen_;
};

}  // namespace ck
