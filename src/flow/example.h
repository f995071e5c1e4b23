#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"

namespace ck {

class GameObject;

// A plain record with no behaviour and no users, kept as the scene has it.
struct Example {
  std::vector<Ref<GameObject>> objects;
  std::string name;
};

}  // namespace ck
