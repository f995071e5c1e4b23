#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Scrope;

// Keeps a crossbow firing.
class NewBehaviourScript : public Behaviour<NewBehaviourScript> {
 public:
  Ref<Scrope> scrope;

  void Update() override;
};

}  // namespace ck
