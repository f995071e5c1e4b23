#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;

// Shows one more arrow stuck in its enemy's head at every head hit.
class HeadShot : public Behaviour<HeadShot> {
 public:
  std::vector<Ref<GameObject>> arrowsHead;  // hidden arrow models fixed in the head

  // Shows one of the hidden models, chosen at random, and uses it up.
  void Active();
};

}  // namespace ck
