#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class UpgradeItem;

// Authoring command: refills a quick item's level table by the shop's rule.
class UpgradeASDADASDASDASDASD : public Behaviour<UpgradeASDADASDASDASDASD> {
 public:
  Ref<::ck::UpgradeItem> UpgradeItem;  // the item whose table is filled

  // Level i costs 250 × i; values start at 1 and grow by 0.1 per level as a running
  // single-precision sum, so they drift (level 10 holds 2.0000002). The count stays.
  void ASASDASD();
};

}  // namespace ck
