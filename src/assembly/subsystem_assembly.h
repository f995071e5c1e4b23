#pragma once

#include "assembly/assembly_context.h"

namespace ck {

// Builds one subsystem of the battle scene in two phases. Create makes every object and
// template of the subsystem (with the references inside what it makes) and records what
// others need; Wire runs after every builder's Create and sets the references and events
// that reach other objects. So no builder depends on the order of another.
class SubsystemAssembly {
 public:
  virtual ~SubsystemAssembly() = default;
  virtual void Create(AssemblyContext& context) = 0;
  virtual void Wire(AssemblyContext& context) = 0;
};

}  // namespace ck
