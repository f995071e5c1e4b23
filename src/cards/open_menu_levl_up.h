#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class SystemManager;
class UpgradesCards;

// On the level-up menu: each showing starts with every information label hidden, so only
// the cards drawn for this level show theirs.
class OpenMenuLevlUp : public Behaviour<OpenMenuLevlUp> {
 public:
  Ref<UpgradesCards> _upgradesCards;
  Ref<SystemManager> _systemManager;

  void OnEnable() override;
  // Hidden without a pick (the end screen clears the card panels) it must not leave the
  // game paused for a choice nobody can make.
  void OnDisable() override;
};

}  // namespace ck
