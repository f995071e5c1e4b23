#include "shop/upgrade_speed.h"

#include "platform/animation/animator.h"

namespace ck {

void UpgradeSpeed::OnEnable() { ReadDrawApply(); }

void UpgradeSpeed::Apply(int level) {
  if (animator) animator->SetFloat("Speed", Level(level).value + 1.0f);
}

}  // namespace ck
