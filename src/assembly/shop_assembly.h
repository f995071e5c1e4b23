#pragma once

#include <string>

#include "assembly/subsystem_assembly.h"
#include "platform/core/ref.h"

namespace ck {

class Transform;
class UpgradeHealth;
struct QuickItemTuning;

// The quick items on the menu: damage, health, speed and loot coins, each bought with
// coins or granted by a video.
class ShopAssembly : public SubsystemAssembly {
 public:
  void Create(AssemblyContext& context) override;
  void Wire(AssemblyContext& context) override;

 private:
  template <class Item>
  Item& MakeQuickItem(AssemblyContext& context, Transform& shelf, const std::string& name,
                      const QuickItemTuning& tuning);

  Ref<UpgradeHealth> health_;
};

}  // namespace ck
