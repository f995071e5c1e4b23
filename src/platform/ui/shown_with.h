#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;

// Objects shown exactly while another is: marks over the battlefield that belong to a run
// are shown with the run's HUD, so none is left over the menu or through the end screen.
class ShownWith : public Behaviour<ShownWith> {
 public:
  Ref<GameObject> leader;
  std::vector<Ref<GameObject>> followers;

  void OnEnable() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow();
};

}  // namespace ck
