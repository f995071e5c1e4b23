/*
 * Sets the crossbow's pace of fire from the item's level.
 */
#include "shop/upgrade_speed.h"

#include "crossbow/scrope.h"
#include "shop/crossbow_upgrade.h"

namespace ck {

void UpgradeSpeed::OnEnable() { ReadDrawApply(); }

// Without the track, a value of 0.5 gives 1.5.
float UpgradeSpeed::Speed() const { return _crossbowUpgrade ? _crossbowUpgrade->PaceOfFire() : CurrentValue() + 1.0f; }

void UpgradeSpeed::Apply(int /*level*/) {
  if (scrope) scrope->PaceOfFire(Speed());
}

}  // namespace ck
