#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class UpgradesCards;

// On the level-up menu: each showing starts with every information label hidden, so only
// the cards drawn for this level show theirs.
class OpenMenuLevlUp : public Behaviour<OpenMenuLevlUp> {
 public:
  Ref<UpgradesCards> _upgradesCards;

  void OnEnable() override;
};

}  // namespace ck
