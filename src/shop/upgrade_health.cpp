#include "shop/upgrade_health.h"

#include "battlefield/base_manager.h"

namespace ck {

void UpgradeHealth::LevelChanged() {
  if (_base) _base->_healthItemHP = CurrentValue();
}

void UpgradeHealth::OnDestroy() {
  if (_base) _base->_healthItemHP.reset();
}

void UpgradeHealth::Apply(int /*level*/) {
  // Only the maximum: the base shows it at its next redraw.
  if (_base) _base->maxHP = _base->UpgradedMaxHP();
}

}  // namespace ck
