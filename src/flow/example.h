#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class GameObject;

// A named list of scene objects with no behaviour and no users: the scene keeps it as a
// record (the tutorial's screen lists its hints in it).
class Example : public Behaviour<Example> {
 public:
  std::vector<Ref<GameObject>> objects;
  std::string name;
};

}  // namespace ck
